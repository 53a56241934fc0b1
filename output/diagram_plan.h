// Where the diagrams of a sheet fall: the options of the "d*" dialogue, the
// keywords that set them, the half-moves chosen for boards and the rows they
// make, and the preview of that choice. Nothing here talks to the console.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/chess_types.h"

namespace zenthor {

struct DiagramOptions {
  std::int32_t start = 1;   // first half-move with a diagram, 1..MaxHalfMoves
  std::int32_t finish = 1;  // last one, start..MaxHalfMoves
  std::int32_t hb = 4;      // boards side by side, 1..18
  std::int32_t sb = 3;      // blanks after each board, 0..80
  std::int32_t vb = 5;      // rows of boards, 1..999
  bool evenIncrement = false;  // ei: equal whole-number steps instead of steps spread exactly
  bool figurine = false;       // ef: captions in the font's figurines instead of English letters
};

inline constexpr std::int32_t kMaxBoardsAcross = 18;
inline constexpr std::int32_t kMaxBoardSpacing = 80;
inline constexpr std::int32_t kMaxBoardRows = 999;

// The defaults of a sheet for a game of halfMoves half-moves.
DiagramOptions DefaultDiagramOptions(std::int32_t halfMoves);

// Forces every option into its range; a finish below the start becomes the start.
void CheckDiagramOptions(DiagramOptions& options);

// Marks indexed by half-move 1..MaxHalfMoves (element 0 unused).
struct DiagramPlan {
  std::array<bool, MaxHalfMoves + 1> diagram{};  // a board after this half-move
  std::array<bool, MaxHalfMoves + 1> rowEnd{};   // this board ends a row
};

// Chooses hb x vb half-moves from start to finish (the first at the start,
// the last at the finish) and where the rows end. With equal steps, or when
// the steps come to one half-move, every step is the span divided by the
// boards less one, rounded up, and there may be fewer boards; otherwise the
// boards are spread exactly, each rounded to the nearest half-move (halves to
// the even one). Options out of range are checked first.
DiagramPlan PlanDiagrams(DiagramOptions options);

// "12w" for half-move 23, "12b" for half-move 24.
std::string MoveLabel(std::int32_t halfMove);

// A half-move typed as a move label for the sm= and fm= keywords: the first
// "B" (any case) means Black's move and the first "W" is dropped, so "12b"
// gives 24 and "12", "12w" and "w12" give 23. Not checked: "0" gives -1.
std::int32_t ParseMoveLabel(std::string_view text);

// The half-move of the answer to the single diagram's question: as a move
// label, but at least 1 and without sign ("0" and "b" give 1, "-3" gives 7).
std::int32_t ParseSingleMoveAnswer(std::string_view text);

// Takes one keyword answer of the dialogue ("hb=3", "sm=12b", ...) into
// options. The error text when the answer is not a keyword, else "".
std::string ApplyDiagramKeyword(std::string_view answer, DiagramOptions& options);

// The option lines shown by the dialogue, checked options assumed.
std::vector<std::string> DiagramOptionLines(const DiagramOptions& options);

// The preview: per row "  1. " and the labels of its boards, each padded to
// (the smaller of sb and 10) + 4 characters.
std::vector<std::string> DiagramPreviewLines(const DiagramOptions& options, const DiagramPlan& plan);

}  // namespace zenthor
