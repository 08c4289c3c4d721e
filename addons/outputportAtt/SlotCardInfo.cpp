/*
 * Looks up a card model by its identifier, which is simply its position in a constant table, so a
 * row inserted or removed in the middle would rename all the cards after it.
 */
#include "addons/outputportAtt/SlotCardInfo.h"

#include <iterator>

namespace NSSlotCardInfo {
namespace {

/// By identifier.
// clang-format off
constexpr CCardInfo kCards[] = {
    {"----"},
    {"KV-301"}, {"KV-302"},             {"KV-303"},              {"KV-304"}, {"KV-305"},
    {"KV-306"}, {"KV-307"},             {"KV-308"},              {"KV-309"}, {"KV-310"},
    {"KV-311"}, {"KV-312", true, true}, {"KV-313", false, true}, {"KV-314"}, {"KV-315"},
    {"KV-316"}, {"KV-317"},             {"KV-318", false, true}, {"KV-319"}, {"KV-320"},
};
// clang-format on

} // namespace

const CCardInfo *cardInfo(int cardId)
{
    // With 21 rows, 20 is the last valid identifier; 21 and -1 both give row 0.
    return &kCards[cardId >= 0 && cardId < std::ssize(kCards) ? cardId : kNoCard];
}

} // namespace NSSlotCardInfo
