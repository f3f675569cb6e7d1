/*
 * Builds a dialog's goods boxes and narrows each list by the boxes before it: the type limits the
 * names, type and name limit the models. A list is fetched from the texts present when its box
 * drops down, so a change in an earlier box needs no refresh of the later ones.
 */
#include "masterfiles/goodscascade.h"

#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodslookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

void FillGoodsTypeList(QComboBox* types) { SetComboItems(types, GoodsTypeNames()); }

void FillGoodsNameList(QComboBox* names, const QComboBox* types) {
    const QString type = types->currentText().trimmed();
    // The empty list is set on purpose: it removes the names of a type chosen before.
    SetComboItems(names, type.isEmpty() ? QStringList() : GoodsNamesOfType(type));
}

void FillGoodsModelList(QComboBox* models, const QComboBox* types, const QComboBox* names) {
    const QString type = types->currentText().trimmed();
    const QString name = names->currentText().trimmed();
    SetComboItems(models, type.isEmpty() || name.isEmpty() ? QStringList() : GoodsModelsOf(type, name));
}

// The dialog owns the widgets; the struct only carries pointers and can be copied freely.
// Positions are fixed and the second row ends at y = 56 + 24 = 80, so a dialog places its own
// controls below that.
GoodsChoice BuildGoodsChoice(QWidget* dialog) {
    const auto label = [dialog](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), dialog);
        l->setGeometry(x, y, 70, 24);
    };
    GoodsChoice c{};
    label("商品编号", 20, 20);
    c.code = new QLineEdit(dialog);
    c.code->setGeometry(90, 20, 130, 24);
    c.picker = new QToolButton(dialog);
    c.picker->setText(QStringLiteral("…"));
    c.picker->setToolTip(QStringLiteral("快速查找"));
    c.picker->setGeometry(222, 20, 26, 24);
    label("商品类型", 270, 20);
    c.type = new DropDownComboBox(dialog);
    c.type->setGeometry(340, 20, 160, 24);
    label("商品名称", 20, 56);
    c.name = new DropDownComboBox(dialog);
    c.name->setGeometry(90, 56, 158, 24);
    label("商品型号", 270, 56);
    c.model = new DropDownComboBox(dialog);
    c.model->setGeometry(340, 56, 160, 24);
    return c;
}

// The choice is captured by value, so the caller's struct may go out of scope. The connections end
// with the receiver. All three handlers have to be callable, as an empty std::function throws when
// run.
void WireGoodsCascade(const GoodsChoice& c, QObject* receiver, std::function<void()> typeChanged,
                      std::function<void()> nameChanged, std::function<void()> modelChanged) {
    QObject::connect(c.type, &DropDownComboBox::dropDown, receiver, [c] { FillGoodsTypeList(c.type); });
    QObject::connect(c.name, &DropDownComboBox::dropDown, receiver, [c] { FillGoodsNameList(c.name, c.type); });
    QObject::connect(c.model, &DropDownComboBox::dropDown, receiver, [c] { FillGoodsModelList(c.model, c.type, c.name); });
    const std::pair<DropDownComboBox*, std::function<void()>> boxes[] = {
        {c.type, std::move(typeChanged)}, {c.name, std::move(nameChanged)}, {c.model, std::move(modelChanged)}};
    for (const auto& [box, changed] : boxes) {
        // lineEdit() is null for a box that is not editable, so the boxes have to keep the
        // editable default.
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, receiver, changed);
        // Also emitted when the current item is chosen again, so a handler can run without any
        // change of text.
        QObject::connect(box, &QComboBox::activated, receiver, changed);
    }
}
