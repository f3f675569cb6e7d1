#pragma once
#include <QComboBox>

// A combo box that tells when its list is about to drop down, so the window can
// refill the items first (the goods cascade, the warehouse list).
class DropDownComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownComboBox(QWidget* parent = nullptr, bool editable = true);
    void showPopup() override;

signals:
    void dropDown();
};

// Replaces the items of a combo box, keeping its text (signals blocked).
void SetComboItems(QComboBox* combo, const QStringList& items);
