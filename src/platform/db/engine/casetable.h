#pragma once

#include <QByteArray>
#include <QString>

namespace ads {

/// The upper case of each of a code page's 256 codes, as a ".chr" file holds it.
class CaseTable {
public:
    /// A table that changes nothing.
    CaseTable();

    static CaseTable windows1252();
    static CaseTable load(const QString& path);
    void save(const QString& path) const;

    void setUpper(uchar lower, uchar upper) { codes_[lower] = char(upper); }
    uchar upper(uchar code) const { return uchar(codes_.at(code)); }

    /// Equal for equal tables. An index of upper-cased texts records the one that it was built under.
    QString identity() const { return QString::fromLatin1(codes_.toHex()); }

private:
    QByteArray codes_;
};

} // namespace ads
