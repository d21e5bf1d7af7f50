# Makes the fonts check's folder FOLDER: check-sans.ttf, a family of the check's own ("Check Sans", written by
# MAKER), and fonts.conf, which reads the system's fontconfig configuration (FONTCONFIG_FILE when it is set),
# adds the folder and puts the family first for every face. A Wine process that read the system's fontconfig
# under it would draw every text in blocks one em wide.
#   cmake -DFOLDER=<folder> -DMAKER=<make-check-font.pl> -P make_check_fonts.cmake
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND perl ${MAKER} ${FOLDER}/check-sans.ttf RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "making the check's font ${FOLDER}/check-sans.ttf failed (${status})")
endif()
if(DEFINED ENV{FONTCONFIG_FILE} AND NOT "$ENV{FONTCONFIG_FILE}" STREQUAL "")
  set(system $ENV{FONTCONFIG_FILE})
else()
  set(system /etc/fonts/fonts.conf)
endif()
file(WRITE ${FOLDER}/fonts.conf "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <include ignore_missing=\"yes\">${system}</include>
  <dir>${FOLDER}</dir>
  <match target=\"pattern\">
    <edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>Check Sans</string></edit>
  </match>
</fontconfig>
")
