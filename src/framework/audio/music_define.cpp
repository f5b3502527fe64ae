/*
 * Finds the clip file for a music type, by a lookup through FilesOf in a table that is built on
 * the first call.
 */
#include "framework/audio/music_define.h"

namespace pip {

const ClipTable<MUSIC_TYPE>& MusicDefine::Table() {
  using enum MUSIC_TYPE;
  // MAIN_MENU and AUTUMN share one file. NONE and ALL have no row, so their name comes out empty.
  static const ClipTable<MUSIC_TYPE> table = {
      {MAIN_MENU, "MAIN_MENU", {"autumn_back"}},       {AFRICA, "AFRICA", {"africa_back"}},
      {AFRICA_QUEST, "AFRICA_QUEST", {"africa_play"}}, {AUTUMN, "AUTUMN", {"autumn_back"}},
      {AUTUMN_QUEST, "AUTUMN_QUEST", {"autumn_play"}}, {SEA, "SEA", {"sea_back"}},
      {SEA_QUEST, "SEA_QUEST", {"sea_play"}},          {WINTER, "WINTER", {"winter_back"}},
      {WINTER_QUEST, "WINTER_QUEST", {"winter_play"}},
  };
  return table;
}

std::string MusicDefine::GetMusicStrByType(MUSIC_TYPE type) {
  const auto& files = FilesOf(Table(), type);
  return files.empty() ? "" : files.front();
}

}  // namespace pip
