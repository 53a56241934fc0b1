// Arbitrary move text through both ways in: the tokens of the game display and
// the replay requests with their services.
//
// Checked for every input: no fault report, no more than the model's 400
// half-moves, failures named as bad moves, labels of at most 8 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "interpreter/replay.h"
#include "interpreter/replay_services.h"
#include "interpreter/tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > zenthor::MaxGameText) return -1;
  static zenthor::ErrorReporter reporter;
  static zenthor::ChessGame game(reporter);
  static auto table = std::make_unique<zenthor::TokenTable>();

  // A stored game text never holds a 0 byte.
  zenthor::GameEntry entry;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  entry.text = std::string(bytes.substr(0, bytes.find('\0')));
  entry.moveStart = 0;
  entry.moveLength = static_cast<std::int32_t>(entry.text.size());

  zenthor::TokenizeMoveText(*table, entry, zenthor::MaxHalfMoves);
  if (table->count > zenthor::MaxHalfMoves) std::abort();
  game.ResetGame();
  for (int i = 1; i <= table->count && zenthor::ApplyToken(game, *table, i); ++i) {
  }

  const zenthor::HalfMoveCount count = zenthor::CountHalfMoves(game, entry);
  if (count.ok && (count.count < 0 || count.count > zenthor::MaxHalfMoves)) std::abort();
  if (!count.ok && count.message.rfind("Bad move: (", 0) != 0) std::abort();

  const int n = entry.text.empty() ? 1 : static_cast<unsigned char>(entry.text[0]) % 12 + 1;
  zenthor::BoardAtHalfMove(game, entry, n);
  zenthor::BoardAfter(game, entry, n);
  const std::string label = zenthor::HalfMoveLabel(game, entry, n);
  if (label.size() > 8) std::abort();
  zenthor::TextUpToHalfMove(game, entry, n);

  return 0;
}
