#pragma once
// The drop-down lists of a goods choice's three boxes (type, name, model), refilled
// each time a box drops down; the texts typed stay.
class QComboBox;

// Every type of the type tree.
void FillGoodsTypeList(QComboBox* types);
// The names of the goods of the typed type; none while the type is empty.
void FillGoodsNameList(QComboBox* names, const QComboBox* types);
// The models of the typed type and name; none while either is empty.
void FillGoodsModelList(QComboBox* models, const QComboBox* types, const QComboBox* names);

class DropDownComboBox;
class QLineEdit;
class QObject;
class QToolButton;
class QWidget;

#include <functional>

// The goods choice that heads the line dialogs: the goods-code edit with its picker
// button ("快速查找") and the three editable boxes of the cascade, in the dialog's first
// two rows, with their labels.
struct GoodsChoice {
    QLineEdit* code;
    QToolButton* picker;
    DropDownComboBox* type;
    DropDownComboBox* name;
    DropDownComboBox* model;
};
GoodsChoice BuildGoodsChoice(QWidget* dialog);

// The cascade's wiring: each box refills its list when it drops down, and its change
// handler runs when the operator types in it or chooses from it — never when code sets
// its text, so a goods-code lookup can fill all three boxes.
void WireGoodsCascade(const GoodsChoice& choice, QObject* receiver, std::function<void()> typeChanged,
                      std::function<void()> nameChanged, std::function<void()> modelChanged);
