-- Warehouse documents: the scratch lines of the goods document being entered and the
-- stored documents (one row per line, the header repeated on every row).

create table [临时销售订单] (
  [序号] integer,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text
);

create table [货品入库单] (
  [序号] integer,
  [入库日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [仓库] text,
  [经手人] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [货品入库单_凭证号] on [货品入库单] ([凭证号]);
create index [货品入库单_入库日期] on [货品入库单] ([入库日期]);

create table [货品出库单] (
  [序号] integer,
  [出库日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [仓库] text,
  [运输方式] text,
  [出库方式] text,
  [收货地址] text,
  [经手人] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [货品出库单_凭证号] on [货品出库单] ([凭证号]);
create index [货品出库单_出库日期] on [货品出库单] ([出库日期]);

create table [货品退库单] (
  [序号] integer,
  [退库日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [仓库] text,
  [经手人] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [货品退库单_凭证号] on [货品退库单] ([凭证号]);
create index [货品退库单_退库日期] on [货品退库单] ([退库日期]);

create table [货品借出单] (
  [序号] integer,
  [借货日期] text,
  [凭证号] text,
  [原凭证号] text,
  [借货人] text,
  [仓库] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [货品借出单_凭证号] on [货品借出单] ([凭证号]);
create index [货品借出单_借货日期] on [货品借出单] ([借货日期]);

-- The lines of the return of lent goods being entered: it opens on top of the lending
-- window, whose unsaved lines stay in [临时销售订单].
create table [临时归还单] (
  [序号] integer,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text
);

create table [货品归还单] (
  [序号] integer,
  [还货日期] text,
  [凭证号] text,
  [原凭证号] text,
  [还货人] text,
  [仓库] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [货品归还单_凭证号] on [货品归还单] ([凭证号]);
create index [货品归还单_还货日期] on [货品归还单] ([还货日期]);

create table [货品调库单] (
  [序号] integer,
  [调库日期] text,
  [凭证号] text,
  [原凭证号] text,
  [调出仓库] text,
  [调入仓库] text,
  [经手人] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [货品调库单_凭证号] on [货品调库单] ([凭证号]);
create index [货品调库单_调库日期] on [货品调库单] ([调库日期]);

create table [仓库盘点单] (
  [序号] integer,
  [盘点日期] text,
  [凭证号] text,
  [原凭证号] text,
  [仓库] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [仓库盘点单_凭证号] on [仓库盘点单] ([凭证号]);
create index [仓库盘点单_盘点日期] on [仓库盘点单] ([盘点日期]);
