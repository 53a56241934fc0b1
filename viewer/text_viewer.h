// The board in the terminal, for when there is no window to show it in:
//
//    Position 3 of 4, after 2.Nf3, Black to move
//   8 r n b q k b n r
//   ...
//   1 R N B Q K B N R
//     a b c d e f g h
//
// (white pieces in capitals, black in small letters, "." an empty square),
// then a prompt. "<<", "<", ">" and ">>" step as the window's buttons do and
// show the board again; an empty line closes; any other line is answered with
// the replies the prompt takes, and the prompt again. At a terminal the
// arrow keys step too, without Enter: Left and Right as "<" and ">", Home or
// Up as "<<", End or Down as ">>".
#pragma once

#include <string>
#include <string_view>

#include "viewer/decoded_board.h"
#include "viewer/tracer.h"
#include "viewer/viewer_board.h"

namespace zenthor::viewer {

inline constexpr const char* kTextViewerPrompt = " <<, <, >, >> or Enter > ";

inline constexpr const char* kTextViewerReplies =
    " Type << for the first position, < for the one before, > for the next, >> for the last,\n"
    " or just Enter to close the board\n";

// The header line (without its line end): the position's number, the move
// that led to it when it is known (moveLabel, "6...Nf6"; empty on the first
// board or when not known) and the side to move.
std::string PositionHeader(int index, int lastIndex, std::string_view moveLabel);

// The header and the board as above (without the prompt), each line ended by "\n".
std::string FormatTextBoard(const DecodedBoard& squares, std::string_view header);

// Runs until an empty line or the end of input; both close the board.
void RunTextViewer(ViewerBoard& board, const Tracer& trace);

}  // namespace zenthor::viewer
