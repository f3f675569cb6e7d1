-- The scratch table of the daily and monthly stock journals: one row per goods item
-- of the last run, refilled by every run.
create table [临时库存记帐单] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [单价] real,
  [期初库存] real,
  [期初库存金额] real,
  [本期入库] real,
  [本期出库] real,
  [本期借出] real,
  [本期归还] real,
  [本期调出] real,
  [本期调入] real,
  [本期退库] real,
  [期末库存] real,
  [期末库存金额] real
);
