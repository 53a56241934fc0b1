// The board in the terminal, for when there is no window to show it in:
//
//    Position 3 of 4
//   8 r n b q k b n r
//   ...
//   1 R N B Q K B N R
//     a b c d e f g h
//
// (white pieces in capitals, black in small letters, "." an empty square),
// then a prompt. "<<", "<", ">" and ">>" step as the window's buttons do and
// show the board again; an empty line closes; any other line shows the board
// again.
#pragma once

#include <string>

#include "viewer/decoded_board.h"
#include "viewer/tracer.h"
#include "viewer/viewer_board.h"

namespace zenthor::viewer {

inline constexpr const char* kTextViewerPrompt = " <<, <, >, >> or Enter > ";

// The lines above (without the prompt), each ended by "\n".
std::string FormatTextBoard(const DecodedBoard& squares, int index, int lastIndex);

// Runs until an empty line or the end of input; both close the board.
void RunTextViewer(ViewerBoard& board, const Tracer& trace);

}  // namespace zenthor::viewer
