# The install step lays out the client's folder, the way a hall finds it: the client `dwrx`,
# its browser module `dwrx-web.so` beside it (where the client loads it from) and the setup
# program `dwrxsetup`, which records the folder it lives in. The folder is the install prefix
# itself:
#   cmake --install build --prefix /opt/games/table
# The pictures are part of the program; the sound files, when there are any, go to
# ../common/music and ../common/dwrx beside the folder. Nothing of the tests or the tools is
# installed.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/games/table CACHE PATH "The client's folder" FORCE)
endif()

if(TARGET dwrx)
  install(TARGETS dwrx RUNTIME DESTINATION .)
endif()
if(TARGET dwrxweb)
  install(TARGETS dwrxweb LIBRARY DESTINATION .)
endif()
if(TARGET dwrxsetup)
  install(TARGETS dwrxsetup RUNTIME DESTINATION .)
endif()
