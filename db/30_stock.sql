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
