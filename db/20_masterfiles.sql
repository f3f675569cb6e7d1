-- Master files: partners, warehouses, borrowers, bank accounts, expense and income items.
-- Columns keep their order: grids and inserts rely on it. Rows are identified by their names;
-- the codes are copied along onto documents.

-- Business partners: suppliers, customers, peers and others named on documents.
create table [往来单位] (
  [编号] integer primary key autoincrement,
  [单位编号] text,
  [单位名称] text,
  [类别] text,
  [地址] text,
  [邮政编码] text,
  [联系人] text,
  [手机] text,
  [电话] text,
  [开户银行] text,
  [银行帐号] text,
  [税号] text,
  [海关代码] text,
  [备注] text
);
create index [往来单位_单位编号] on [往来单位] ([单位编号]);
create index [往来单位_单位名称] on [往来单位] ([单位名称]);

-- Warehouses; documents and the stock ledger store the name.
create table [仓库设置] (
  [仓库编号] text,
  [仓库名称] text
);
create index [仓库设置_仓库名称] on [仓库设置] ([仓库名称]);
create index [仓库设置_仓库编号] on [仓库设置] ([仓库编号]);

-- Persons who borrow and return goods.
create table [借还货人] (
  [人员] text
);
create index [借还货人_人员] on [借还货人] ([人员]);

-- The three money-item lists share their columns.
create table [银行帐户] (
  [科目编号] text,
  [科目简名] text,
  [科目全名] text
);
create table [费用类型] (
  [科目编号] text,
  [科目简名] text,
  [科目全名] text
);
create table [其它收入] (
  [科目编号] text,
  [科目简名] text,
  [科目全名] text
);
