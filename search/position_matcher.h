// The work of the position search: for game i and half-move n, what replaying
// game i to n half-moves (BoardAfter with a work buffer) tells the search --
// skipped with the replay's message, a match (exactly n half-moves played and
// the board equal to the line's board at n), or neither.
//
// The stepping search asks this for n = the line's length, then one less, and
// so on, each time for every game. Each game is therefore replayed only once,
// up to the line's length, the first time it is asked about; its position
// after every half-move is compared there with the line's position at the
// same half-move, first by a 64-bit hash and, when the hashes agree, square by
// square. What the later passes need is kept: where the replay failed, how
// many half-moves it played and one bit per half-move for "equal".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collection/game_index.h"
#include "rules/chess_game.h"

namespace zenthor {

// A hash of a position's pieces and colours (en-passant markers must be
// stripped, as ExportBoard does on request).
std::uint64_t PositionHash(const Board& board);

struct GameAtHalfMove {
  bool skipped = false;      // a move up to n could not be played
  bool matches = false;
  std::string_view message;  // why skipped; valid while the matcher lives
};

class PositionMatcher {
 public:
  // The line is replayed here, up to length half-moves, for its positions.
  // games and game must outlive the matcher; the model is reset and refilled
  // by every replay. With everyPass false only the pass at length is asked
  // for (a search of one pass), and only that position is compared.
  PositionMatcher(ChessGame& game, const GameIndex& games, const GameEntry& line, int length,
                  bool everyPass = true);

  // Game i (1 to the game count) at half-move n. An n outside the passes
  // compared (a line without moves) is looked at by replaying game and line
  // to n.
  GameAtHalfMove Examine(int i, int n);

 private:
  struct Trace {
    bool done = false;
    std::int16_t failedAt = 0;  // the half-move that could not be played; 0 none
    std::int16_t played = 0;    // half-moves played (before failedAt when it is set)
    std::string message;
  };

  void TraceGame(int i);
  GameAtHalfMove ExamineByReplay(int i, int n);
  bool Equal(int i, int n) const;

  ChessGame& game_;
  const GameIndex& games_;
  GameEntry line_;
  int length_;
  int comparedFrom_;  // the lowest half-move whose positions are compared
  std::size_t wordsPerGame_;
  std::vector<Board> lineBoards_;          // element n: the line's position after n half-moves
  std::vector<std::uint64_t> lineHashes_;  // their hashes
  std::vector<Trace> traces_;              // element i - 1 for game i
  std::vector<std::uint64_t> equalBits_;   // bit n of game i: its position at n equals the line's
  std::vector<char> buffer_;               // the replays' work buffer, grown to the longest game
  std::string message_;                    // of the last ExamineByReplay
};

}  // namespace zenthor
