# The field table operations, the field editors and the field loop.
target_sources(shared_mask PRIVATE
  field_binding.cpp
  field_cells.cpp
  field_display.cpp
  field_format.cpp
  text_editor.cpp
  number_editor.cpp
  date_time_editor.cpp
  field_loop.cpp)
