// Views without looks of their own draw nothing; containers draw what they
// hold.

#include "kit/KindEntry.h"
#include "kit/paint/KindPainters.h"
#include "kit/paint/Painters.h"

namespace zuv::kit {
namespace {

void paintNothing(QPainter&, const PlacedView&) {}

}  // namespace

namespace painters {

const KindPainter kNothing{paintNothing};
const KindPainter kChildren{paintChildren};

}  // namespace painters

}  // namespace zuv::kit
