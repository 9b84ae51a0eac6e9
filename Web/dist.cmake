# Writes dist/: the files the page loads, a service worker listing them, and a Brotli and a gzip
# copy beside each file that compresses. Run with -P, given WEB_DIR (this folder), BUILD_DIR
# (where zelvik.js/.wasm/.data and web-icons/ are), DIST_DIR and PYTHON (with python3-brotli).
set(built zelvik.js zelvik.wasm zelvik.data)
set(pages index.html manifest.webmanifest)
set(icons icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
file(MAKE_DIRECTORY ${DIST_DIR})
foreach(name IN LISTS built)
    file(COPY_FILE ${BUILD_DIR}/${name} ${DIST_DIR}/${name} ONLY_IF_DIFFERENT)
endforeach()
foreach(name IN LISTS pages)
    file(COPY_FILE ${WEB_DIR}/${name} ${DIST_DIR}/${name} ONLY_IF_DIFFERENT)
endforeach()
foreach(name IN LISTS icons)
    file(COPY_FILE ${BUILD_DIR}/web-icons/${name} ${DIST_DIR}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE ${WEB_DIR}/../Assets/Sprites/Item/Planet01.svg ${DIST_DIR}/icon.svg ONLY_IF_DIFFERENT)

# The loading screen counts the bytes of the code and data against their sizes.
file(SIZE ${DIST_DIR}/zelvik.wasm ZK_WASM_BYTES)
file(SIZE ${DIST_DIR}/zelvik.data ZK_DATA_BYTES)
configure_file(${WEB_DIR}/loader.js.in ${DIST_DIR}/loader.js @ONLY)

set(cached ${pages} loader.js icon.svg ${icons} ${built})
set(hashes "")
foreach(name IN LISTS cached)
    file(MD5 ${DIST_DIR}/${name} hash)
    string(APPEND hashes ${hash})
endforeach()
string(MD5 ZK_CONTENT_HASH "${hashes}")
string(SUBSTRING ${ZK_CONTENT_HASH} 0 16 ZK_CONTENT_HASH)
set(files ./ ${cached})
list(TRANSFORM files PREPEND "\"")
list(TRANSFORM files APPEND "\"")
list(JOIN files ", " ZK_FILES)
configure_file(${WEB_DIR}/sw.js.in ${DIST_DIR}/sw.js @ONLY)

# PNG files are compressed already.
set(compressed ${pages} loader.js icon.svg sw.js ${built})
list(TRANSFORM compressed PREPEND ${DIST_DIR}/)
execute_process(COMMAND ${PYTHON} ${WEB_DIR}/precompress.py ${compressed}
                COMMAND_ERROR_IS_FATAL ANY)
