#include "shell/tsjysform.h"

#include "shell/dbmaintenance.h"
#include "shell/sharedwindows.h"
#include "ui/messagebox.h"

#include <QPushButton>

TsjysForm* sjysForm = nullptr;

TsjysForm::TsjysForm(QWidget* parent)
    : MemoActionForm(QStringLiteral("数据压缩"),
                     {QStringLiteral("    "), QStringLiteral("    随着输入数据的增多，数据库文件"),
                      QStringLiteral("自然会相应加大。本系统具有数据压缩"), QStringLiteral("功能，以便于更快地搜索数据。用户在"),
                      QStringLiteral("使用本功能前必须关闭主窗口以外的其"), QStringLiteral("它所有窗口。")},
                     QStringLiteral("开始压缩"), parent) {
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TsjysForm::BitBtn1Click() {
    try {
        ui::ShowProgress(*ysgcForm, QStringLiteral("压缩数据"), QStringLiteral("正在压缩，请稍候......"),
                         [] { maintenance::CompactDatabaseFile(); });
    } catch (const maintenance::DoneWithDiskError& e) {
        ui::ShowError(e.message());
        closeFromCode();
        return;
    } catch (const db::Error& e) {
        // The database is the one before, connected again; the window stays open. Only a
        // busy database blames another program; any other cause (a full disk, ...) is named.
        ui::ShowNotice(e.busy() ? QStringLiteral("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。")
                                : QStringLiteral("压缩失败：%1").arg(e.message()));
        return;
    }
    ui::ShowNotice(QStringLiteral("恭喜，您已经压缩数据成功！"));
    closeFromCode();
}
