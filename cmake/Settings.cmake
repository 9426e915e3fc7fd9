# The settings of the build. Change one with, for example, -DSL_SERVER_HOST=192.0.2.7.

set(SL_SAVE_KEY "Qw7hZk2LpV9xRt4NbY6mCe1JsU8dFa3G" CACHE STRING
    "Encrypts saves; 16, 24 or 32 bytes. Saves made with another key can't be read.")
set(SL_SHARE_KEY "Hn5TcX8rMw2KqB7vLz4YdP9gEj6SuA1f" CACHE STRING
    "Encrypts share codes; 32 ASCII characters, the same in every copy of the game.")
set(SL_ANY_DAY_STAMP 73190264 CACHE STRING "The stamp of trade codes that never expire.")
set(SL_SHRINE_CODE "QY" CACHE STRING "Two capital letters that open the weather shrine.")
set(SL_DEPARTURE_NODE "WaHaLa" CACHE STRING "The story node that the departure button runs.")
set(SL_CLIENT_ID "k3v8shuanglan5tq2w" CACHE STRING "The game's id at the account platform.")
set(SL_DATE_URL "https://www.debian.org/" CACHE STRING
    "A web page whose Date header tells the real date, unless the game runs its own server.")
set(SL_SERVER_HOST "" CACHE STRING
    "The game server's IPv4 address. Empty: the game runs a server of its own, on loopback.")
set(SL_SERVER_PORT 9524 CACHE STRING "The game server's port.")
set(SL_CHECK_VALUE 58204617 CACHE STRING "Sent with every message; the game server checks it.")

string(LENGTH "${SL_SAVE_KEY}" save_key_length)
if(NOT save_key_length MATCHES "^(16|24|32)$")
  message(FATAL_ERROR "SL_SAVE_KEY must be 16, 24 or 32 bytes long.")
endif()
string(LENGTH "${SL_SHARE_KEY}" share_key_length)
if(NOT share_key_length EQUAL 32)
  message(FATAL_ERROR "SL_SHARE_KEY must be 32 characters long.")
endif()

configure_file(${PROJECT_SOURCE_DIR}/src/core/settings.cpp.in generated/settings.cpp @ONLY)
target_sources(sl_core PRIVATE ${PROJECT_BINARY_DIR}/generated/settings.cpp)
