# Writes OUTPUT: a C++ file that registers every NAME=FILE of ENTRIES as an
# embedded resource, and defines ANCHOR, the symbol a link asks for to keep
# them. Each resource is stored byte for byte, so that a test can find (and
# spoil) it inside a copy of the built executable.
string(REPLACE "|" ";" ENTRIES "${ENTRIES}")
set(body "#include \"rtl/Resources.h\"\n\nnamespace {\n")
set(registrations "")
set(index 0)
foreach(entry IN LISTS ENTRIES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kData${index}[] = {${bytes} 0};\n")
  string(APPEND registrations
    "const bool kRegistered${index} = RegisterResource(u\"${name}\", reinterpret_cast<const char*>(kData${index}), ${size});\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "${registrations}}  // namespace\n\nextern \"C\" void ${ANCHOR}() {}\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
configure_file("${OUTPUT}.tmp" "${OUTPUT}" COPYONLY)
