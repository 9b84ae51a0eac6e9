#pragma once

namespace zk {

struct RunOptions;

// The page's card (element "upright") asking for a touch screen held sideways to be turned
// upright, in the run's words (RunOptions::PausedTexts), shown while UprightRule asks for it.
// Browser only.
class WebUprightCard {
public:
    // Looks at the element "screen" again; true when the card came or went.
    bool Update(const RunOptions& options);
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace zk
