# Writes the page into the output folder with @BUILD@ replaced by a stamp of this build (a hash of
# its script, wasm and data), which the page adds to the addresses of those files: a browser that
# cached one build's files never pairs them with another's.
#   cmake -DPAGE=web/index.html -DWWW=build-web/game/www -P web/stamp_page.cmake
set(stamp "")
foreach(f quillaby.js quillaby.wasm quillaby.data)
  file(SHA256 ${WWW}/${f} h)
  string(APPEND stamp ${h})
endforeach()
string(SHA256 stamp "${stamp}")
string(SUBSTRING ${stamp} 0 12 BUILD)
configure_file(${PAGE} ${WWW}/index.html @ONLY)
