/*
 * Packs a folder of drawings into atlases and pictures, redoing a bundle when its fingerprint, the
 * tool version or one of its outputs no longer agrees with the ledger. Drawings are read first and
 * grouped by the path that Bundle::PathOf gives, and a fault among them ends the run before
 * anything is removed or written. Outputs that no bundle claims are then deleted, and the bundles
 * that are due are written in parallel. The workers share the progress stream, the new ledger and
 * the list of faults under one mutex.
 */
#include "pack/packer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <ostream>
#include <set>

#include "pack/bundle.h"
#include "pack/fault.h"
#include "pack/work.h"

namespace pip::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Bundles = std::map<std::string, Bundle>;

// Sorted, so that the result does not depend on the file system.
std::set<fs::path> FilesUnder(const fs::path& folder) {
  std::set<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

Bundle::Member ReadMember(const fs::path& file) {
  const fs::path clips = fs::path(file).replace_extension(".clips");
  const std::string text = ReadFile(file);
  return {.name = file.stem(),
          .drawing = SourceDrawing::Parse(file, text),
          .svgText = text,
          .clipFile = clips,
          .clipText = fs::exists(clips) ? ReadFile(clips) : ""};
}

Bundles ReadBundles(const fs::path& content, std::vector<std::string>& faults) {
  Bundles bundles;
  std::map<std::string, fs::path> names;
  for (const fs::path& file : FilesUnder(content)) {
    try {
      if (file.extension() == ".clips" && !fs::exists(fs::path(file).replace_extension(".svg"))) {
        throw Fault(file, "there is no drawing " + Quoted(file.stem()) + " beside it");
      }
      if (file.extension() != ".svg") continue;
      // Names must be unique across all folders, not just within one: a/cat.svg and b/cat.svg
      // clash, and the later path gets the fault.
      if (const auto [other, isNew] = names.emplace(file.stem(), file); !isNew) {
        throw Fault(file,
                    "the drawing " + Quoted(file.stem()) + " is doubled: see " + other->second.string());
      }
      Bundle::Member member = ReadMember(file);
      Bundle& bundle = bundles[Bundle::PathOf(member.drawing)];
      bundle.Add(std::move(member));
    } catch (const Fault& fault) {
      // Reading goes on after a fault, so that one run reports each bad file.
      faults.push_back(fault.what());
    }
  }
  return bundles;
}

// Whole paths are compared, so both sides have to be built from the same `resources`. FilesUnder
// has listed the folder before the first removal.
void RemoveStale(const fs::path& resources, const Bundles& bundles) {
  std::set<fs::path> wanted;
  for (const auto& [path, bundle] : bundles) {
    for (const std::string& file : bundle.Outputs()) wanted.insert(resources / file);
  }
  for (const char* folder : {"Images", "Drawings"}) {
    for (const fs::path& file : FilesUnder(resources / folder)) {
      if (!wanted.contains(file)) fs::remove(file);
    }
  }
}

}  // namespace

std::vector<std::string> Pack(const Job& job, std::ostream& progress) {
  if (!fs::is_directory(job.content)) return {Fault(job.content, "there is no such folder").what()};
  std::vector<std::string> faults;
  const Bundles bundles = ReadBundles(job.content, faults);
  if (!faults.empty()) return faults;
  RemoveStale(job.resources, bundles);

  // A ledger that does not parse becomes a discarded value, which contains no path, so every
  // bundle is due.
  const Json before = fs::exists(job.ledger) ? Json::parse(ReadFile(job.ledger), nullptr, false) : Json();
  const auto entryFor = [&](const Bundle& bundle) { return bundle.Fingerprint() ^ job.toolVersion; };
  const auto exists = [&](const std::string& file) { return fs::exists(job.resources / file); };
  Json ledger = Json::object();
  std::vector<std::string> due;
  for (const auto& [path, bundle] : bundles) {
    if (before.contains(path) && before[path] == entryFor(bundle) &&
        std::ranges::all_of(bundle.Outputs(), exists)) {
      ledger[path] = before[path];
    } else {
      due.push_back(path);
    }
  }
  // Saved first without what is due, so that an interrupted run never passes for a finished one.
  WriteFile(job.ledger, ledger.dump());

  std::mutex mutex;
  ForEachInParallel(due.size(), [&](std::size_t i) {
    const Bundle& bundle = bundles.at(due[i]);
    try {
      const std::string line = bundle.Write(job.resources);
      // Taken after Write, so that the packing itself runs in parallel.
      const std::scoped_lock lock(mutex);
      progress << line << std::endl;
      ledger[due[i]] = entryFor(bundle);
    } catch (const Fault& fault) {
      const std::scoped_lock lock(mutex);
      // The bundle gets no ledger entry, so it is due again next time, while the others carry on.
      faults.push_back(fault.what());
    }
  });
  WriteFile(job.ledger, ledger.dump());
  return faults;
}

}  // namespace pip::pack
