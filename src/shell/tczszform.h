#pragma once
#include "data/query.h"
#include "ui/form.h"

class QModelIndex;
namespace ui {
class DataGrid;
}

// 操作人员权限设置: the operators on the left, the rights of the chosen one on the
// right; a click on a right's check box switches it. The switches are held in
// ADOQ_czqx and written in one batch (one transaction) when another operator is
// chosen or the window closes.
class TczszForm : public ui::Form {
    Q_OBJECT
public:
    explicit TczszForm(QWidget* parent = nullptr);

    ui::DataGrid* DBGrid1;  // operators (DS_gzry)
    ui::DataGrid* DBGrid2;  // rights (DS_czsz)

    db::Query ADODS_gzry{QStringLiteral("select [职员姓名] as [操作人员] from [工作人员] where [职员姓名]<>'超级用户'")};
    db::Query ADOQ_czqx{QStringLiteral("select [工作人员] as [操作人员],[系统功能类别],[系统功能名称],[操作权限] "
                                       "from [工作人员操作权限] where [工作人员]=:gzry")};
    // The template functions an operator has no row for, added refused (0), so that
    // rights lost or never copied can be granted here; a missing row refuses already.
    db::Query UQ_addrights{QStringLiteral(
        "insert into [工作人员操作权限] ([工作人员],[系统功能类别],[系统功能名称],[操作权限]) "
        "select :gzry,t.[系统功能类别],t.[系统功能名称],0 from [操作权限集合表] t where not exists "
        "(select 1 from [工作人员操作权限] r where r.[工作人员]=:gzry and r.[系统功能名称]=t.[系统功能名称])")};

    // The entry of the opener: opens the operator list; false (the list closed again)
    // when there is no operator but the superuser.
    bool OpenOperators();
    // Shows one operator's rights, ready for switching, and lays both grids out.
    void OpenRights(const QString& operatorName);
    void LayoutGrids();
    // Writes the held switches; false (the error told, the switches still held) when
    // the database refused them.
    bool SendHeldChanges();

    void DBGrid1CellClick(const QModelIndex& index);
    void DBGrid2CellClick(const QModelIndex& index);
    void FormClose(QCloseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TczszForm* czszForm;
