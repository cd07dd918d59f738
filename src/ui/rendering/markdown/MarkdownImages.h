#pragma once

// Pictures in markdown, loaded the way image nodes load theirs and under the
// same caps: http(s) addresses through the shared download cache (the tree is
// rendered again once a picture arrives), "file:" addresses and base64
// "data:" addresses through the local loader. A document has no base address,
// so relative addresses are not resolved. Until a picture can be shown, a
// framed symbol with the alternative text stands in.

#include <string>

#include "kit/Description.h"
#include "ui/rendering/markdown/MarkdownLook.h"

namespace zuv::ui::markdown {

// At most as large as the picture itself, smaller when the width offered is.
kit::View pictureView(const std::string& address, const std::string& caption,
                      const MarkdownLook& look);

}  // namespace zuv::ui::markdown
