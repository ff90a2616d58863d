# Copies the demo program folder SRC into DST without overwriting what the program has since
# written there (its settings file, saved margins, printed files): a file already there under any
# letter case is kept, as the program would find that one (a settings file brought from Windows as
# PENDROVA.INI gets no demo Pendrova.ini beside it).
# The settings file, when it is laid out for the first time, gets FOLDER (by default DST; an
# installation names the folder without its DESTDIR; none with NO_PATH) as the orders folder ("Path") and JAVA_DIR,
# the folder of the java the build found, as the Java folder ("Java"), so the printer-parameters
# dialog accepts the demo settings as they are.

# The settings file is Windows-1252 while CMake holds paths in UTF-8: sets out_var to the
# Windows-1252 bytes of text, or to NOTFOUND when text holds a character the code page lacks.
function(to_windows_1252 text out_var)
  # The code points of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
  set(high 0x20ac 0x81 0x201a 0x192 0x201e 0x2026 0x2020 0x2021 0x2c6 0x2030 0x160 0x2039 0x152 0x8d
           0x17d 0x8f 0x90 0x2018 0x2019 0x201c 0x201d 0x2022 0x2013 0x2014 0x2dc 0x2122 0x161 0x203a
           0x153 0x9d 0x17e 0x178)
  set(${out_var} NOTFOUND PARENT_SCOPE)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" n)
  set(bytes)
  set(i 0)
  while(i LESS n)
    string(SUBSTRING "${hex}" ${i} 2 b)
    math(EXPR i "${i} + 2")
    math(EXPR cp "0x${b}")
    # Code points past U+FFFF (lead bytes 0xF0 and up) are not in the code page either.
    set(least 0)
    if(cp LESS 0x80)
      set(more 0)
    elseif(cp GREATER_EQUAL 0xC2 AND cp LESS 0xE0)
      math(EXPR cp "${cp} & 0x1F")
      set(more 1)
    elseif(cp GREATER_EQUAL 0xE0 AND cp LESS 0xF0)
      math(EXPR cp "${cp} & 0x0F")
      set(more 2)
      set(least 0x800)
    else()
      return()
    endif()
    while(more GREATER 0)
      if(NOT i LESS n)
        return()
      endif()
      string(SUBSTRING "${hex}" ${i} 2 b)
      math(EXPR i "${i} + 2")
      math(EXPR c "0x${b}")
      if(c LESS 0x80 OR c GREATER 0xBF)
        return()
      endif()
      math(EXPR cp "(${cp} << 6) | (${c} & 0x3F)")
      math(EXPR more "${more} - 1")
    endwhile()
    if(cp LESS least)
      return()
    endif()
    if(cp LESS 0x80 OR (cp GREATER_EQUAL 0xA0 AND cp LESS_EQUAL 0xFF))
      list(APPEND bytes ${cp})
    else()
      math(EXPR key "${cp}" OUTPUT_FORMAT HEXADECIMAL)
      list(FIND high ${key} at)
      if(at LESS 0)
        return()
      endif()
      math(EXPR at "${at} + 0x80")
      list(APPEND bytes ${at})
    endif()
  endwhile()
  # string(ASCII) writes bytes 128 to 255 as they are, and file(WRITE) keeps them so.
  set(out "")
  if(bytes)
    string(ASCII ${bytes} out)
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Puts a folder into a key of the settings text in ini; a folder the code page cannot hold leaves
# the key as the demo has it, to be chosen in the program instead.
function(set_folder_key ini_var key folder what)
  to_windows_1252("${folder}" bytes)
  if(bytes STREQUAL "NOTFOUND")
    message(WARNING "${what} ${folder} holds a character Windows-1252 cannot hold, so the settings "
                    "file Pendrova.ini cannot name it; its \"${key}\" is left as the demo has it.")
    return()
  endif()
  string(REGEX REPLACE "\n${key}=[^\n]*" "\n${key}=${bytes}" ini "${${ini_var}}")
  set(${ini_var} "${ini}" PARENT_SCOPE)
endfunction()

if(NOT FOLDER)
  set(FOLDER "${DST}")
endif()

# The entry of the folder dir named name in any letter case, the exact name first; NOTFOUND when
# there is none.
function(named_in_any_case dir name out_var)
  set(${out_var} NOTFOUND PARENT_SCOPE)
  if(EXISTS "${dir}/${name}" OR IS_SYMLINK "${dir}/${name}")
    set(${out_var} "${name}" PARENT_SCOPE)
    return()
  endif()
  string(TOLOWER "${name}" lower)
  file(GLOB there RELATIVE "${dir}" "${dir}/*")
  foreach(other IN LISTS there)
    string(TOLOWER "${other}" other_lower)
    if(other_lower STREQUAL lower)
      set(${out_var} "${other}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The path in DST of the demo's entry, each of its folders and its name taken in whatever letter
# case DST already holds them (pictures brought from Windows in IMAGENS go on being read there, so
# no empty imagens is made beside it); sets there_var to whether the entry itself is there.
function(path_in_any_case entry out_var there_var)
  set(path "${DST}")
  set(there TRUE)
  string(REPLACE "/" ";" parts "${entry}")
  foreach(part IN LISTS parts)
    if(there)
      named_in_any_case("${path}" "${part}" found)
    endif()
    if(there AND NOT found STREQUAL "NOTFOUND")
      set(path "${path}/${found}")
    else()
      set(there FALSE)
      set(path "${path}/${part}")
    endif()
  endforeach()
  set(${out_var} "${path}" PARENT_SCOPE)
  set(${there_var} ${there} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE entries RELATIVE ${SRC} ${SRC}/*)
foreach(entry ${entries})
  path_in_any_case("${entry}" target there)
  if(NOT there)
    get_filename_component(dir "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${SRC}/${entry}" "${target}")
    if(entry STREQUAL "Pendrova.ini")
      # file(READ) drops the carriage returns; the file goes back with the workstation's CR LF.
      file(READ "${target}" ini)
      if(NOT NO_PATH)
        set_folder_key(ini Path "${FOLDER}" "The program folder")
      endif()
      if(JAVA_DIR)
        set_folder_key(ini Java "${JAVA_DIR}" "The java folder")
      endif()
      string(REPLACE "\n" "\r\n" ini "${ini}")
      file(WRITE "${target}" "${ini}")
    endif()
  endif()
endforeach()
