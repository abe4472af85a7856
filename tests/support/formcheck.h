#pragma once

#include <QString>

class QWidget;

// Tables of the built form's widgets, shared by the tests of its pages: each row
// names a widget with its class, its parent and its rectangle.
void addPlacementColumns();
void placementRow(const char *name, const char *className, const char *parentName, int x, int y, int width,
                  int height);

// Checks the current row against the widget of that name below root.
void verifyPlacement(const QWidget *root);

// Checks the current row's style sheet (columns "name" and "style") against
// the widget of that name below root, whitespace aside.
void verifyStyle(const QWidget *root);

// The rules that many of the form's style sheets carry.
extern const QString toolTipRule;
extern const QString contextMenuRules;

// Whitespace inside a style sheet carries no meaning.
QString normalised(const QString &style);
