#pragma once

#include <QString>

// The change list comes from the server; shown as rich text, its markup
// could cost the program minutes (nested tables double the layout's work at
// every level). So only a few simple tags pass, without attributes and
// nested no deeper than maxDepth; every other tag is dropped (its text
// stays), and every other character is shown as it is.
namespace ChangeListText {

constexpr int maxDepth = 6;
constexpr int maxLength = 256 * 1024;

// A description of the server's as bounded rich text.
QString toBoundedHtml(const QString &description);
// A text shown as it is (a version's heading, say).
QString escaped(const QString &text);

} // namespace ChangeListText
