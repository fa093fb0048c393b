# Writes OUTPUT, the list of the page's files that the service worker keeps,
# each with a digest of its content: a file is fetched again only when its
# digest changes. Run at build time, once every file is built:
#   cmake -DDIR=web -DFILES=a.js,b.wasm -DOUTPUT=web/build.json -P write_build_list.cmake
# The folder itself ("./") is its index.html.
string(REPLACE "," ";" files "${FILES}")
set(entries)
foreach(file IN LISTS files)
  set(path ${DIR}/${file})
  if(file STREQUAL "./")
    set(path ${DIR}/index.html)
  endif()
  file(SHA256 ${path} digest)
  string(SUBSTRING ${digest} 0 16 digest)
  list(APPEND entries "\"${file}\": \"${digest}\"")
endforeach()
list(JOIN entries ",\n  " body)
file(WRITE ${OUTPUT} "{\n  ${body}\n}\n")
