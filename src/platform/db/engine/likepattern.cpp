/*
 * Cuts a pattern at each "%" and matches the pieces from left to right. The first piece is fixed
 * to the start of the text and the last to its end; those between are searched for, each from
 * where the one before it ended. Positions are byte offsets, while "_" and the steps backwards
 * count whole UTF-8 characters.
 */
#include "likepattern.h"

namespace ads {
namespace {

constexpr size_t npos = std::string_view::npos;

bool continuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The position `count` characters before `position`, or npos when that lies before `earliest`.
size_t stepBack(std::string_view text, size_t position, size_t count, size_t earliest)
{
    while (count > 0) {
        if (position == earliest)
            return npos;
        if (!continuesCharacter(text[--position]))
            --count;
    }
    return position;
}

/// Only the speed of a search depends on this order.
size_t rarity(char byte)
{
    // An unlisted byte gives npos, the highest value, and so counts as rarest. "_" gives 0 and can
    // never replace another anchor.
    return std::string_view("_ EAOSRINDMUTC\xC3LP,H.VQGFB").find(byte);
}

} // namespace

LikePattern::LikePattern(std::string_view pattern)
{
    size_t start = 0;
    for (size_t end = pattern.find('%'); end != npos; start = end + 1, end = pattern.find('%', start)) {
        // An empty first segment is kept, since matches ties the first and last to the ends. "%a%"
        // gives "", "a" and "", while "a%%b" gives just "a" and "b".
        if (start == 0 || end > start)
            segments_.emplace_back(pattern.substr(start, end - start));
    }
    segments_.emplace_back(pattern.substr(start));
}

bool LikePattern::matches(std::string_view text) const
{
    size_t position = segments_.front().matchAt(text, 0);
    if (segments_.size() == 1)
        return position == text.size();
    // The earliest match of each inner segment leaves the most room for those after it.
    for (size_t inner = 1; position != npos && inner + 1 < segments_.size(); ++inner)
        position = segments_[inner].findFrom(text, position);
    // Passing position keeps the last segment from overlapping the others: "ab%bc" does not match
    // "abc", because "bc" would have to start at 1, before 2.
    return position != npos && segments_.back().endsText(text, position);
}

LikePattern::Segment::Segment(std::string_view text) : text_(text)
{
    for (const char byte : text) {
        if (continuesCharacter(byte))
            continue;
        // The strict comparison keeps the first of equally rare bytes. For "A_Z" the anchor is
        // "Z", with 2 characters before it.
        if (rarity(byte) > rarity(anchor_)) {
            anchor_ = byte;
            charactersBeforeAnchor_ = characters_;
        }
        ++characters_;
    }
}

size_t LikePattern::Segment::matchAt(std::string_view text, size_t position) const
{
    for (const char wanted : text_) {
        if (position >= text.size() || (wanted != '_' && wanted != text[position]))
            return npos;
        ++position;
        // A wildcard takes the whole character, so "_" passes both bytes of "é".
        while (wanted == '_' && position < text.size() && continuesCharacter(text[position]))
            ++position;
    }
    return position;
}

size_t LikePattern::Segment::findFrom(std::string_view text, size_t position) const
{
    if (anchor_ == '_')
        return matchAt(text, position);
    if (text.size() - position < text_.size())
        return npos;
    for (size_t hit = text.find(anchor_, position); hit != npos; hit = text.find(anchor_, hit + 1)) {
        // A hit too close to position makes stepBack return npos, which matchAt rejects. Hits come
        // in ascending order, so the first match is the earliest.
        const size_t end = matchAt(text, stepBack(text, hit, charactersBeforeAnchor_, position));
        if (end != npos)
            return end;
    }
    return npos;
}

bool LikePattern::Segment::endsText(std::string_view text, size_t earliest) const
{
    return matchAt(text, stepBack(text, text.size(), characters_, earliest)) == text.size();
}

} // namespace ads
