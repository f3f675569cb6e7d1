-- Money documents: one row per line with the header repeated on every row, and a
-- running balance [余额] per balance group; their scratch tables hold the lines of the
-- one document of each kind being entered. Payments: one row each.
-- [编号] (the insertion order) comes last so the documented columns keep their order.

create table [一般费用单] (
  [序号] integer,
  [录单日期] text,
  [单据编号] text,
  [收费单位] text,
  [经手人] text,
  [附加说明] text,
  [摘要] text,
  [费用项目编号] text,
  [费用项目名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text,
  [付款帐户] text,
  [实付金额] real,
  [操作员] text,
  [编号] integer primary key autoincrement
);
create index [一般费用单_单据编号] on [一般费用单] ([单据编号]);
create index [一般费用单_录单日期] on [一般费用单] ([录单日期]);
create index [一般费用单_余额组] on [一般费用单] ([费用项目名称], [录单日期]);

create table [其它收入单] (
  [序号] integer,
  [录单日期] text,
  [单据编号] text,
  [付款单位] text,
  [经手人] text,
  [附加说明] text,
  [摘要] text,
  [收入项目编号] text,
  [收入项目名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text,
  [收款帐户] text,
  [实收金额] real,
  [操作员] text,
  [编号] integer primary key autoincrement
);
create index [其它收入单_单据编号] on [其它收入单] ([单据编号]);
create index [其它收入单_录单日期] on [其它收入单] ([录单日期]);
create index [其它收入单_余额组] on [其它收入单] ([收入项目名称], [录单日期]);

create table [应付帐款单] (
  [序号] integer,
  [录单日期] text,
  [单据编号] text,
  [收款单位] text,
  [经手人] text,
  [附加说明] text,
  [摘要] text,
  [付款帐户编号] text,
  [付款帐户名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text,
  [操作员] text,
  [编号] integer primary key autoincrement
);
create index [应付帐款单_单据编号] on [应付帐款单] ([单据编号]);
create index [应付帐款单_录单日期] on [应付帐款单] ([录单日期]);
create index [应付帐款单_余额组] on [应付帐款单] ([付款帐户名称], [录单日期]);

create table [应收帐款单] (
  [序号] integer,
  [录单日期] text,
  [单据编号] text,
  [付款单位] text,
  [经手人] text,
  [附加说明] text,
  [摘要] text,
  [收款帐户编号] text,
  [收款帐户名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text,
  [操作员] text,
  [编号] integer primary key autoincrement
);
create index [应收帐款单_单据编号] on [应收帐款单] ([单据编号]);
create index [应收帐款单_录单日期] on [应收帐款单] ([录单日期]);
create index [应收帐款单_余额组] on [应收帐款单] ([收款帐户名称], [录单日期]);

create table [银行结算单] (
  [序号] integer,
  [录单日期] text,
  [单据编号] text,
  [单位名称] text,
  [经手人] text,
  [附加说明] text,
  [摘要] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text,
  [帐户名称] text,
  [操作员] text,
  [编号] integer primary key autoincrement
);
create index [银行结算单_单据编号] on [银行结算单] ([单据编号]);
create index [银行结算单_录单日期] on [银行结算单] ([录单日期]);

create table [现金结算单] (
  [序号] integer,
  [录单日期] text,
  [单据编号] text,
  [单位名称] text,
  [经手人] text,
  [附加说明] text,
  [摘要] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text,
  [操作员] text,
  [编号] integer primary key autoincrement
);
create index [现金结算单_单据编号] on [现金结算单] ([单据编号]);
create index [现金结算单_录单日期] on [现金结算单] ([录单日期]);

create table [临时一般费用单] (
  [序号] integer,
  [费用项目编号] text,
  [费用项目名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text
);
create table [临时其它收入单] (
  [序号] integer,
  [收入项目编号] text,
  [收入项目名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text
);
create table [临时应付帐款单] (
  [序号] integer,
  [付款帐户编号] text,
  [付款帐户名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text
);
create table [临时应收帐款单] (
  [序号] integer,
  [收款帐户编号] text,
  [收款帐户名称] text,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text
);
create table [临时银行结算单] (
  [序号] integer,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text
);
create table [临时现金结算单] (
  [序号] integer,
  [借方金额] real,
  [贷方金额] real,
  [余额] real,
  [备注] text
);

-- Payments to suppliers, one row each (the amount as entered, not rounded).
create table [采购付款单] (
  [付款日期] text,
  [付款单号] text,
  [采购员] text,
  [供货商] text,
  [款项说明] text,
  [付款金额] real,
  [付款方式] text,
  [备注] text,
  [编号] integer primary key autoincrement
);
create index [采购付款单_付款单号] on [采购付款单] ([付款单号]);
create index [采购付款单_付款日期] on [采购付款单] ([付款日期]);
