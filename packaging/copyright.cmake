# Writes OUT: the file HEAD, then each file of the list LICENCES under a line naming it.
file(READ ${HEAD} text)
foreach(licence ${LICENCES})
  file(READ ${licence} body)
  get_filename_component(dir ${licence} DIRECTORY)
  get_filename_component(package ${dir} NAME)
  string(APPEND text "\n========================================================================\n"
         "From the Debian package ${package} (${licence}):\n\n" "${body}")
endforeach()
file(WRITE ${OUT} "${text}")
