// Opening a text file in the user's editor, which runs beside the console.
#pragma once

#include <string>
#include <string_view>

namespace zenthor {

struct EditorStart {
  bool started = false;
  std::string program;  // the editor program tried, for messages
};

// Starts the editor on the file name (cut to kFileNameMax characters); started tells
// whether the program could be run.
EditorStart StartEditor(std::string_view name);

}  // namespace zenthor
