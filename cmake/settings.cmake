# What differs from one edition of the game to another, for example: cmake -B build -DPIP_STORE=huawei
set(PIP_TITLE "Doctor Pip" CACHE STRING "The product's title")
set(PIP_STORE "googlePlay" CACHE STRING "The store that the game links to")
set_property(CACHE PIP_STORE PROPERTY STRINGS googlePlay huawei lumitab)
set(PIP_GOOGLE_PLAY_ID "org.example.doctorpip" CACHE STRING "The game's identifier in the googlePlay store")
set(PIP_HUAWEI_ID "org.example.doctorpip" CACHE STRING "The game's identifier in the huawei store")
set(PIP_LUMITAB_ID "org.example.doctorpip" CACHE STRING "The game's identifier in the lumitab store")
set(PIP_CROSS_PROMOTED_ID "org.example.otherapp" CACHE STRING "The identifier of the app that the game promotes")
set(PIP_PUBLISHER "Example Publisher" CACHE STRING "The publisher's name in the store")
set(PIP_FIRST_SOCIAL_PAGE "https://example.org/doctorpip/news" CACHE STRING "The first social page")
set(PIP_SECOND_SOCIAL_PAGE "https://example.org/doctorpip/friends" CACHE STRING "The second social page")
set(PIP_SUPPORT_ADDRESS "support@example.org" CACHE STRING "Where the menu's e-mail goes")

# A source of the framework, which defines pip::kSettings.
set(PIP_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/generated/settings.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/framework/config/settings.cpp.in ${PIP_SETTINGS_SOURCE} @ONLY)
