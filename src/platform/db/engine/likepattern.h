#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ads {

/// A pattern of SQL's LIKE over UTF-8: "%" is any run of characters, "_" any one, and letter case counts.
/// It never backtracks, so no pattern can make it slow.
class LikePattern {
public:
    explicit LikePattern(std::string_view pattern);

    bool matches(std::string_view text) const;

private:
    /// What stands between two "%". Its searches return the position after the match, or npos.
    class Segment {
    public:
        explicit Segment(std::string_view text);

        size_t matchAt(std::string_view text, size_t position) const;
        size_t findFrom(std::string_view text, size_t position) const;
        bool endsText(std::string_view text, size_t earliest) const;

    private:
        std::string text_;
        size_t characters_ = 0;
        char anchor_ = '_'; ///< The byte least likely to occur in prose; "_" when there are only wildcards.
        size_t charactersBeforeAnchor_ = 0;
    };

    std::vector<Segment> segments_;
};

} // namespace ads
