#pragma once
#include "masterfiles/crudlist.h"

class QPushButton;

// The borrower list (借/还货人设置), opened from the lending and return-of-lent-goods windows.
class TjhhrForm : public CrudListDialog {
    Q_OBJECT
public:
    explicit TjhhrForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 删除
    QPushButton* BitBtn3;  // 退出

    db::Query ADODS_jhhr{QStringLiteral("select [人员] as [借／还货人] from [借还货人]")};

    // The "人员设置" button of the lending windows: the list opened and shown modally.
    void Open();

    void BitBtn1Click();
    void BitBtn2Click() { ConfirmDelete(ADODS_jhhr); }
    void BitBtn3Click() { ExitList(); }
};

extern TjhhrForm* jhhrForm;
