// The codes the recorder watches, as ranges in ascending order.
#include "recorder/core/key_groups.h"

namespace wrenly::recorder {
namespace {

struct CodeRange {
  int first;
  int last;
};

constexpr CodeRange kKeys[] = {
    {3, 3},   {8, 9},    {12, 13},   {19, 25},   {27, 29},   {32, 41},   {43, 57},
    {65, 93}, {96, 123}, {144, 145}, {186, 192}, {219, 228}, {230, 230}, {233, 239},
};

}  // namespace

KeyGroup GroupOf(int code) {
  if (code == 1 || code == 2 || code == 4) return KeyGroup::Button;
  if (code >= 16 && code <= 18) return KeyGroup::Modifier;
  for (const CodeRange& range : kKeys) {
    if (code >= range.first && code <= range.last) return KeyGroup::Key;
  }
  return KeyGroup::None;
}

}  // namespace wrenly::recorder
