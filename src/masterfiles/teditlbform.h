#pragma once
#include "data/query.h"
#include "ui/form.h"

class QLineEdit;
class QPushButton;

// The goods-type editor: adds a child type under a node of the goods file's tree or
// renames a node.
class TeditlbForm : public ui::Form {
    Q_OBJECT
public:
    explicit TeditlbForm(QWidget* parent = nullptr);

    int FAddMode = 0;     // 1 add a child type, 0 rename
    int FNodeIndex = -1;  // absolute index in the goods file's tree

    QLineEdit* Edit1;
    QPushButton* BitBtn1;  // 确认
    QPushButton* BitBtn2;  // 取消

    void BitBtn1Click();
    void BitBtn2Click();
};

extern TeditlbForm* editlbForm;
