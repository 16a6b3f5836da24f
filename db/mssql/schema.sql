-- Tables of the production database, SQL Server form. Run with sqlcmd on a fresh, empty
-- database:  sqlcmd -S host,port -d database -U user -i db/mssql/schema.sql
--
-- Texts are NVARCHAR, dates 'yyyy-mm-dd' text, times 'hhmmss' or 'HH:MM' text, plan months
-- 'yyyy-mm'. Identity columns are called idx; the server numbers them and the terminal only
-- reads them. db/sqlite/schema.sql creates the same tables for the embedded database.
--
-- The terminal's statements carry Hangul constants in plain (non-N) literals ('자재', '완제품',
-- '재공품추가', ...), which SQL Server converts to the database's code page before comparing,
-- and they rely on case-insensitive comparison. The database therefore needs a Korean,
-- case-insensitive collation, e.g.  CREATE DATABASE MES COLLATE Korean_Wansung_CI_AS;
-- the script stops on any other.

:on error exit

IF CAST(DATABASEPROPERTYEX(DB_NAME(), 'Collation') AS NVARCHAR(128)) NOT LIKE N'Korean%[_]CI[_]%'
    RAISERROR(N'The database needs a Korean case-insensitive collation, e.g. Korean_Wansung_CI_AS.', 16, 1);
GO

------------------------------------------------------------------------------------------------
-- Master data: maintained by other systems, read by the terminal.
------------------------------------------------------------------------------------------------

CREATE TABLE B_CAR (
    car_code            NVARCHAR(50) NOT NULL,
    car_name            NVARCHAR(200)
);
CREATE UNIQUE INDEX UX_B_CAR ON B_CAR (car_code);
GO

CREATE TABLE B_PRODUCT_TYPE (
    product_type_code   NVARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX UX_B_PRODUCT_TYPE ON B_PRODUCT_TYPE (product_type_code);
GO

CREATE TABLE B_ABC (
    abc                 NVARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX UX_B_ABC ON B_ABC (abc);
GO

CREATE TABLE B_PALETTE (
    palette_code        NVARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX UX_B_PALETTE ON B_PALETTE (palette_code);
GO

-- type: '완제품' finished, '반제품' semi-finished, '자재' material. use_yn 1 = in use.
-- The stock balance insert selects through this table, so a product code stands here once.
CREATE TABLE B_PRODUCT_MASTER (
    product_code        NVARCHAR(50) NOT NULL,
    pumbun              NVARCHAR(200),
    eono                NVARCHAR(50),
    product_name        NVARCHAR(200),
    standard            NVARCHAR(200),
    car_code            NVARCHAR(50),
    type                NVARCHAR(50),
    product_type_code   NVARCHAR(50),
    unit_code           NVARCHAR(50),
    palette_ea          INT,
    Box_Ea              INT,
    culha_pumbun        NVARCHAR(200),
    abc                 NVARCHAR(50),
    use_yn              INT
);
CREATE UNIQUE INDEX UX_B_PRODUCT_MASTER ON B_PRODUCT_MASTER (product_code);
GO

CREATE TABLE B_PROCESS (
    process_code        NVARCHAR(50) NOT NULL,
    process_name        NVARCHAR(200)
);
CREATE UNIQUE INDEX UX_B_PROCESS ON B_PROCESS (process_code);
GO

-- ipaddress: dotted IPv4 text of the terminal PC that serves the machine.
CREATE TABLE B_EQUIPMENT (
    equipment_code      NVARCHAR(50) NOT NULL,
    equipment_name      NVARCHAR(200),
    process_code        NVARCHAR(50),
    ipaddress           NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_B_EQUIPMENT ON B_EQUIPMENT (equipment_code);
CREATE INDEX IX_B_EQUIPMENT_ipaddress ON B_EQUIPMENT (ipaddress);
GO

-- Which products a machine makes in which process.
CREATE TABLE B_EQUIPMENT_TIME (
    equipment_code      NVARCHAR(50) NOT NULL,
    process_code        NVARCHAR(50) NOT NULL,
    product_code        NVARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX UX_B_EQUIPMENT_TIME ON B_EQUIPMENT_TIME (equipment_code, process_code, product_code);
GO

-- out_date '' = employed; address '1' = inspector; pwd is compared with the typed text.
CREATE TABLE B_EMPLOYEE (
    idx                 INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    employee_no         NVARCHAR(50) NOT NULL,
    employee_Name       NVARCHAR(200),
    pwd                 NVARCHAR(200),
    out_date            NVARCHAR(30),
    address             NVARCHAR(50),
    emp_power           NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_B_EMPLOYEE ON B_EMPLOYEE (employee_no);
GO

-- Defect codes and the codes allowed per process.
CREATE TABLE B_PROCESSBAD (
    ProcessBad_code     NVARCHAR(50) NOT NULL,
    PROCESSBAD_NAME     NVARCHAR(200)
);
CREATE UNIQUE INDEX UX_B_PROCESSBAD ON B_PROCESSBAD (ProcessBad_code);
GO

CREATE TABLE B_PROCESSBAD1 (
    processbad_code     NVARCHAR(50) NOT NULL,
    process_code        NVARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX UX_B_PROCESSBAD1 ON B_PROCESSBAD1 (process_code, processbad_code);
GO

-- Downtime codes.
CREATE TABLE B_BIGADONG (
    bigadong_code       NVARCHAR(50) NOT NULL,
    bigadong_name       NVARCHAR(200)
);
CREATE UNIQUE INDEX UX_B_BIGADONG ON B_BIGADONG (bigadong_code);
GO

-- Molds: the mold of a product, its check interval in shots and its repairs.
CREATE TABLE B_METALLIC (
    mold_no             NVARCHAR(50) NOT NULL,
    product_code        NVARCHAR(50) NOT NULL,
    Metallic_Type_Code  NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_B_METALLIC ON B_METALLIC (mold_no, product_code);
CREATE INDEX IX_B_METALLIC_product ON B_METALLIC (product_code);
GO

CREATE TABLE B_METALLIC_TYPE (
    Metallic_Type_Code  NVARCHAR(50) NOT NULL,
    Test_Su             INT
);
CREATE UNIQUE INDEX UX_B_METALLIC_TYPE ON B_METALLIC_TYPE (Metallic_Type_Code);
GO

CREATE TABLE B_METALLIC_REPAIR (
    mold_no             NVARCHAR(50) NOT NULL,
    product_code        NVARCHAR(50) NOT NULL,
    repair_date         NVARCHAR(30)
);
CREATE INDEX IX_B_METALLIC_REPAIR ON B_METALLIC_REPAIR (mold_no, product_code);
GO

-- Bill of materials: one node per row, high_bom_code names the parent node, usage is the
-- quantity per unit of the parent, detail_process the process code of the node.
CREATE TABLE B_BOM (
    bom_code            NVARCHAR(50) NOT NULL,
    high_bom_code       NVARCHAR(50),
    product_code        NVARCHAR(50),
    usage               NUMERIC(18,4),
    detail_process      NVARCHAR(50),
    bom_type            NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_B_BOM ON B_BOM (bom_code);
CREATE INDEX IX_B_BOM_high ON B_BOM (high_bom_code);
CREATE INDEX IX_B_BOM_product ON B_BOM (product_code);
GO

-- Inspection items and the inspection standard of a product (reg_yn '1' = registered).
CREATE TABLE B_TESTLIST_TYPE (
    testlist_type_code  NVARCHAR(50) NOT NULL,
    testlist_type_name  NVARCHAR(200)
);
CREATE UNIQUE INDEX UX_B_TESTLIST_TYPE ON B_TESTLIST_TYPE (testlist_type_code);
GO

CREATE TABLE B_TESTLIST (
    testlist_code       NVARCHAR(50) NOT NULL,
    testlist_name       NVARCHAR(200),
    testlist_type_code  NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_B_TESTLIST ON B_TESTLIST (testlist_code);
GO

CREATE TABLE Q_CHOJUNGJONGTEST_STD (
    process_test_num    NVARCHAR(50) NOT NULL,
    product_code        NVARCHAR(50),
    reg_yn              NVARCHAR(50),
    path                NVARCHAR(500)
);
CREATE UNIQUE INDEX UX_Q_CHOJUNGJONGTEST_STD ON Q_CHOJUNGJONGTEST_STD (process_test_num);
CREATE INDEX IX_Q_CHOJUNGJONGTEST_STD_product ON Q_CHOJUNGJONGTEST_STD (product_code);
GO

-- spec_min and spec_max are the item's limits, NULL where the item has none.
CREATE TABLE Q_CHOJUNGJONGTEST_STD_SUB (
    process_test_num     NVARCHAR(50) NOT NULL,
    process_test_num_sub NVARCHAR(50) NOT NULL,
    testlist_code        NVARCHAR(50),
    spec_std             NVARCHAR(500),
    spec_min             NUMERIC(18,4),
    spec_max             NUMERIC(18,4),
    spec_unit            NVARCHAR(50),
    process_test_gu      NVARCHAR(50),
    process_siryo_su     INT,
    sortby               INT
);
CREATE UNIQUE INDEX UX_Q_CHOJUNGJONGTEST_STD_SUB ON Q_CHOJUNGJONGTEST_STD_SUB (process_test_num, process_test_num_sub);
GO

-- Monthly production plan: planned quantity of a product per day of the month.
CREATE TABLE S_PRODUCTIONPLAN_TOTAL (
    product_code         NVARCHAR(50) NOT NULL,
    productionplan_month NVARCHAR(10) NOT NULL,
    day_1  INT, day_2  INT, day_3  INT, day_4  INT, day_5  INT,
    day_6  INT, day_7  INT, day_8  INT, day_9  INT, day_10 INT,
    day_11 INT, day_12 INT, day_13 INT, day_14 INT, day_15 INT,
    day_16 INT, day_17 INT, day_18 INT, day_19 INT, day_20 INT,
    day_21 INT, day_22 INT, day_23 INT, day_24 INT, day_25 INT,
    day_26 INT, day_27 INT, day_28 INT, day_29 INT, day_30 INT,
    day_31 INT
);
CREATE UNIQUE INDEX UX_S_PRODUCTIONPLAN_TOTAL ON S_PRODUCTIONPLAN_TOTAL (productionplan_month, product_code);
GO

-- Material receipts (lot of a received material).
CREATE TABLE M_MATERIAL_IPHA (
    product_code        NVARCHAR(50) NOT NULL,
    lot_no              NVARCHAR(50) NOT NULL
);
CREATE INDEX IX_M_MATERIAL_IPHA ON M_MATERIAL_IPHA (product_code, lot_no);
GO

-- Lot history kept by another system; the terminal only deletes from it.
CREATE TABLE VOTRA_S_LOT_HISTORY (
    H_product_code      NVARCHAR(50),
    S_product_code      NVARCHAR(50),
    lot_no              NVARCHAR(50)
);
GO

------------------------------------------------------------------------------------------------
-- Production data written by the terminal.
------------------------------------------------------------------------------------------------

-- Work order. end_yn '1' not started, '2' running, '3' completed; Juya_Gubun '1' day, '0' night.
-- Qty and Bad_Qty start at 0: the order is created without them, and the remaining quantity
-- (order_qty - Qty - Bad_Qty) must be a number from the start.
CREATE TABLE B_JAKUPJISI_MASTER (
    prod_no             NVARCHAR(50) NOT NULL,
    seq                 NVARCHAR(50) NOT NULL,
    process_code        NVARCHAR(50),
    jisi_date           NVARCHAR(10),
    equipment_code      NVARCHAR(50),
    cproduct_code       NVARCHAR(50),
    product_code        NVARCHAR(50),
    pumbun              NVARCHAR(200),
    palette_code        NVARCHAR(50),
    Plan_Qty            INT,
    order_qty           INT,
    end_yn              NVARCHAR(50),
    employee_Su         INT,
    employee            NVARCHAR(200),
    employee_No         NVARCHAR(50),
    Bom_Code            NVARCHAR(50),
    Juya_Gubun          NVARCHAR(50),
    jisi_time           NVARCHAR(8),
    sunbun              INT,
    Qty                 INT DEFAULT 0,
    Bad_Qty             INT DEFAULT 0,
    last_date           NVARCHAR(10),
    last_time           NVARCHAR(8),
    user_id             NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_B_JAKUPJISI_MASTER_seq ON B_JAKUPJISI_MASTER (seq);
CREATE UNIQUE INDEX UX_B_JAKUPJISI_MASTER_prod_no ON B_JAKUPJISI_MASTER (prod_no);
CREATE INDEX IX_B_JAKUPJISI_MASTER_day ON B_JAKUPJISI_MASTER (jisi_date, equipment_code);
-- The running orders of any date beside the orders of one date (the histories' process buttons).
CREATE INDEX IX_B_JAKUPJISI_MASTER_status ON B_JAKUPJISI_MASTER (end_yn, jisi_date);
GO

-- Production run; idx orders the runs, the newest last.
CREATE TABLE P_SANGSAN_MASTER (
    idx                 INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    Prod_no             NVARCHAR(50),
    Seq                 NVARCHAR(50),
    Op_Seq              NVARCHAR(50) NOT NULL,
    Op_Seq_sub          NVARCHAR(50) NOT NULL,
    Process_Code        NVARCHAR(50),
    Equipment_Code      NVARCHAR(50),
    Product_Code        NVARCHAR(50),
    JisiQty             INT,
    Qty                 INT,
    Bad_Qty             INT,
    Sdate               NVARCHAR(10),
    Stime               NVARCHAR(8),
    Edate               NVARCHAR(10),
    Etime               NVARCHAR(8),
    Min                 INT,
    JISI_DATE           NVARCHAR(10),
    jakup_Date          NVARCHAR(10),
    employee_Su         INT,
    employee_No         NVARCHAR(50),
    lot_no              NVARCHAR(50),
    Last_date           NVARCHAR(10),
    Last_time           NVARCHAR(8),
    User_id             NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_P_SANGSAN_MASTER ON P_SANGSAN_MASTER (Op_Seq_sub);
CREATE INDEX IX_P_SANGSAN_MASTER_seq ON P_SANGSAN_MASTER (Seq);
CREATE INDEX IX_P_SANGSAN_MASTER_op_seq ON P_SANGSAN_MASTER (Op_Seq);
CREATE INDEX IX_P_SANGSAN_MASTER_jakup_date ON P_SANGSAN_MASTER (jakup_Date, Product_Code);
-- The runs of the work orders of one date (the production history).
CREATE INDEX IX_P_SANGSAN_MASTER_jisi_date ON P_SANGSAN_MASTER (JISI_DATE);
GO

-- Defects of a run, one row per defect code.
CREATE TABLE P_BADQTY (
    idx                 INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    Prod_No             NVARCHAR(50),
    Seq                 NVARCHAR(50),
    Op_seq              NVARCHAR(50),
    Op_seq_sub          NVARCHAR(50) NOT NULL,
    ProcessBad_code     NVARCHAR(50) NOT NULL,
    Bad_Qty             INT,
    Process_Code        NVARCHAR(50),
    EquipMent_Code      NVARCHAR(50),
    Bigo                NVARCHAR(500),
    Product_code        NVARCHAR(50),
    Employee_no         NVARCHAR(50),
    Last_Date           NVARCHAR(10),
    Last_Time           NVARCHAR(8),
    User_Id             NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_P_BADQTY ON P_BADQTY (Op_seq_sub, ProcessBad_code);
GO

-- Downtime of a run, one row per downtime code; Min in minutes.
CREATE TABLE P_BIGADONG (
    idx                 INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    Prod_No             NVARCHAR(50),
    Seq                 NVARCHAR(50),
    Op_seq              NVARCHAR(50),
    Op_seq_sub          NVARCHAR(50) NOT NULL,
    bigadong_code       NVARCHAR(50) NOT NULL,
    employee_su         INT,
    Min                 INT,
    EquipMent_Code      NVARCHAR(50),
    Bigo                NVARCHAR(500),
    Biga_date           NVARCHAR(10),
    Stime               NVARCHAR(8),
    Etime               NVARCHAR(8),
    Last_Date           NVARCHAR(10),
    Last_Time           NVARCHAR(8),
    User_Id             NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_P_BIGADONG ON P_BIGADONG (Op_seq_sub, bigadong_code);
-- The downtime of one day (the downtime history).
CREATE INDEX IX_P_BIGADONG_date ON P_BIGADONG (Biga_date);
GO

-- Stock ledgers: work in process, material, finished goods. One row per movement; JEGO_SU is
-- the product's balance over all its lots after the row, in (REG_DATE, idx) order.
-- lot_no '0' means no lot. The indexes of the lot statements: lot_indexes.sql (optional).
CREATE TABLE S_PRODUCT_STORE (
    idx                 INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    IPGO_NO             NVARCHAR(50),
    IPGO_NO_SUB         NVARCHAR(50),
    CULGO_NO            NVARCHAR(50),
    CULGO_NO_SUB        NVARCHAR(50),
    PRODUCT_CODE        NVARCHAR(50) NOT NULL,
    IPGO_SU             NUMERIC(18,4),
    CULGO_SU            NUMERIC(18,4),
    CULGO_TYPE          NVARCHAR(50),
    lot_no              NVARCHAR(50),
    JEGO_SU             NUMERIC(18,4),
    REG_DATE            NVARCHAR(10),
    last_date           NVARCHAR(10),
    last_time           NVARCHAR(8),
    user_id             NVARCHAR(50)
);
CREATE INDEX IX_S_PRODUCT_STORE_balance ON S_PRODUCT_STORE (PRODUCT_CODE, REG_DATE, idx);
GO

CREATE TABLE S_MATERIAL_STORE (
    idx                 INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    IPGO_NO             NVARCHAR(50),
    IPGO_NO_SUB         NVARCHAR(50),
    CULGO_NO            NVARCHAR(50),
    CULGO_NO_SUB        NVARCHAR(50),
    PRODUCT_CODE        NVARCHAR(50) NOT NULL,
    IPGO_SU             NUMERIC(18,4),
    CULGO_SU            NUMERIC(18,4),
    CULGO_TYPE          NVARCHAR(50),
    lot_no              NVARCHAR(50),
    JEGO_SU             NUMERIC(18,4),
    REG_DATE            NVARCHAR(10),
    last_date           NVARCHAR(10),
    last_time           NVARCHAR(8),
    user_id             NVARCHAR(50)
);
CREATE INDEX IX_S_MATERIAL_STORE_balance ON S_MATERIAL_STORE (PRODUCT_CODE, REG_DATE, idx);
GO

CREATE TABLE P_PRODUCT_STORE (
    idx                 INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    IPGO_NO             NVARCHAR(50),
    IPGO_NO_SUB         NVARCHAR(50),
    CULGO_NO            NVARCHAR(50),
    CULGO_NO_SUB        NVARCHAR(50),
    PRODUCT_CODE        NVARCHAR(50) NOT NULL,
    IPGO_SU             NUMERIC(18,4),
    CULGO_SU            NUMERIC(18,4),
    CULGO_TYPE          NVARCHAR(50),
    lot_no              NVARCHAR(50),
    JEGO_SU             NUMERIC(18,4),
    REG_DATE            NVARCHAR(10),
    last_date           NVARCHAR(10),
    last_time           NVARCHAR(8),
    user_id             NVARCHAR(50)
);
CREATE INDEX IX_P_PRODUCT_STORE_balance ON P_PRODUCT_STORE (PRODUCT_CODE, REG_DATE, idx);
GO

-- Finished-goods receipt document, one row per ended run of a finished product.
CREATE TABLE P_PRODUCT_IPGO (
    ipgo_no             NVARCHAR(50),
    ipgo_no_sub         NVARCHAR(50),
    ipgo_date           NVARCHAR(10),
    product_code        NVARCHAR(50),
    lot_no              NVARCHAR(50),
    operation_no_sub    NVARCHAR(50),
    ipgo_su             NUMERIC(18,4),
    palette_su          INT,
    ipgo_price          NUMERIC(18,4),
    ipgo_price_sum      NUMERIC(18,4),
    bigo                NVARCHAR(500),
    employee_no         NVARCHAR(50),
    last_date           NVARCHAR(10),
    last_time           NVARCHAR(8),
    user_id             NVARCHAR(50)
);
GO

-- Lot genealogy: the output lot of a run and each lot it consumed.
CREATE TABLE S_LOT_HISTORY (
    ipgo_no_sub         NVARCHAR(50),
    ipgo_product_code   NVARCHAR(50),
    culgo_no_sub        NVARCHAR(50),
    culgo_product_code  NVARCHAR(50),
    lot_no              NVARCHAR(50),
    culgo_lot_no        NVARCHAR(50),
    process_code        NVARCHAR(50),
    equipment_code      NVARCHAR(50),
    reg_date            NVARCHAR(10)
);
GO

-- Mold shots: one row per ended run that has a mold.
CREATE TABLE B_METALLIC_COUNT (
    Op_Seq_sub          NVARCHAR(50),
    mold_no             NVARCHAR(50),
    Product_Code        NVARCHAR(50),
    Qty                 INT,
    jakup_Date          NVARCHAR(10),
    Last_date           NVARCHAR(10),
    Last_time           NVARCHAR(8),
    User_id             NVARCHAR(50)
);
-- A mold's shots since a date.
CREATE INDEX IX_B_METALLIC_COUNT ON B_METALLIC_COUNT (mold_no, Product_Code, jakup_Date);
GO

-- First, middle and last article inspection: one record per work order, product and shift
-- (process_juya 1 day, 0 night), and one item row per record and inspection item.
-- process_test_result '1' passed / '0' failed; process_test_check '1' all readings entered.
CREATE TABLE Q_CHOJUNGJONGTEST_RESULT (
    prod_no             NVARCHAR(50),
    seq                 NVARCHAR(50) NOT NULL,
    product_code        NVARCHAR(50) NOT NULL,
    process_test_num    NVARCHAR(50),
    process_test_check  NVARCHAR(50),
    process_test_result NVARCHAR(50),
    process_test_select NVARCHAR(50),
    process_test_su     INT,
    process_tester_id   NVARCHAR(50),
    lot_no              NVARCHAR(50),
    process_test_date   NVARCHAR(10),
    process_pass_su     INT,
    process_bad_su      INT,
    process_num         NVARCHAR(50),
    process_juya        INT NOT NULL,
    bigo                NVARCHAR(500),
    last_date           NVARCHAR(10),
    last_time           NVARCHAR(8),
    user_id             NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_Q_CHOJUNGJONGTEST_RESULT ON Q_CHOJUNGJONGTEST_RESULT (seq, product_code, process_juya);
CREATE INDEX IX_Q_CHOJUNGJONGTEST_RESULT_date ON Q_CHOJUNGJONGTEST_RESULT (process_test_date);
GO

-- x1 .. x9 are the readings as typed: a number, 'OK', 'NG' or another text.
CREATE TABLE Q_CHOJUNGJONGTEST_RESULT_SUB (
    seq                     NVARCHAR(50) NOT NULL,
    process_test_num        NVARCHAR(50),
    process_test_num_sub    NVARCHAR(50) NOT NULL,
    process_test_date       NVARCHAR(10),
    product_code            NVARCHAR(50) NOT NULL,
    process_num             NVARCHAR(50),
    x1                      NVARCHAR(50),
    x2                      NVARCHAR(50),
    x3                      NVARCHAR(50),
    x4                      NVARCHAR(50),
    x5                      NVARCHAR(50),
    x6                      NVARCHAR(50),
    x7                      NVARCHAR(50),
    x8                      NVARCHAR(50),
    x9                      NVARCHAR(50),
    process_check           NVARCHAR(50),
    process_test_result_sub NVARCHAR(50),
    process_juya            INT NOT NULL,
    contents_sub            NVARCHAR(500),
    last_date               NVARCHAR(10),
    last_time               NVARCHAR(8),
    time                    NVARCHAR(8),
    user_id                 NVARCHAR(50)
);
CREATE UNIQUE INDEX UX_Q_CHOJUNGJONGTEST_RESULT_SUB
    ON Q_CHOJUNGJONGTEST_RESULT_SUB (seq, product_code, process_juya, process_test_num_sub);
GO

-- Moulding conditions of a work order (op_seq_sub holds the work order's seq) on a test date.
CREATE TABLE Q_MOLDTEST_RESULT (
    op_seq_sub          NVARCHAR(50) NOT NULL,
    product_code        NVARCHAR(50),
    test_date           NVARCHAR(10) NOT NULL,
    cylinder1 NUMERIC(18,4), cylinder2 NUMERIC(18,4), cylinder3 NUMERIC(18,4), cylinder4 NUMERIC(18,4), cylinder5 NUMERIC(18,4),
    sacul1    NUMERIC(18,4), sacul2    NUMERIC(18,4), sacul3    NUMERIC(18,4), sacul4    NUMERIC(18,4), sacul5    NUMERIC(18,4),
    speed1    NUMERIC(18,4), speed2    NUMERIC(18,4), speed3    NUMERIC(18,4), speed4    NUMERIC(18,4), speed5    NUMERIC(18,4),
    mm1       NUMERIC(18,4), mm2       NUMERIC(18,4), mm3       NUMERIC(18,4), mm4       NUMERIC(18,4), mm5       NUMERIC(18,4),
    time_s_ju NUMERIC(18,4), time_s_ya NUMERIC(18,4),
    time_n_ju NUMERIC(18,4), time_n_ya NUMERIC(18,4),
    time_h_ju NUMERIC(18,4), time_h_ya NUMERIC(18,4),
    cv_ju1 NUMERIC(18,4), cv_ju2 NUMERIC(18,4), cv_ju3 NUMERIC(18,4), cv_ya1 NUMERIC(18,4), cv_ya2 NUMERIC(18,4), cv_ya3 NUMERIC(18,4),
    shot_ju1 NUMERIC(18,4), shot_ju2 NUMERIC(18,4), shot_ju3 NUMERIC(18,4), shot_ya1 NUMERIC(18,4), shot_ya2 NUMERIC(18,4), shot_ya3 NUMERIC(18,4),
    gadong_ju1 NUMERIC(18,4), gadong_ju2 NUMERIC(18,4), gadong_ju3 NUMERIC(18,4),
    gadong_ya1 NUMERIC(18,4), gadong_ya2 NUMERIC(18,4), gadong_ya3 NUMERIC(18,4)
);
CREATE UNIQUE INDEX UX_Q_MOLDTEST_RESULT ON Q_MOLDTEST_RESULT (op_seq_sub, test_date);
GO

-- Scratch rows of the part identification tag: the left tag in the plain columns, the right
-- tag in the columns ending in 2. The terminal writes idx itself: its IPv4 address as a 32-bit number, so each terminal prints from its own row.
CREATE TABLE S_DATAREPORT1 (
    idx                 INT NOT NULL PRIMARY KEY,
    Process_name        NVARCHAR(200),
    Car_Name            NVARCHAR(200),
    Car_Name3           NVARCHAR(200),
    Qty                 INT,
    Palette_ea          INT,
    Jakup_Date          NVARCHAR(30),
    Product_code        NVARCHAR(50),
    Pumbun              NVARCHAR(200),
    Product_name        NVARCHAR(200),
    Lot_no              NVARCHAR(50),
    BarCode             NVARCHAR(50),
    employee_name       NVARCHAR(200),
    Bigo                NVARCHAR(500),
    op_seq_sub          NVARCHAR(50),
    Process_name2       NVARCHAR(200),
    Car_Name2           NVARCHAR(200),
    Qty2                INT,
    Palette_ea2         INT,
    Jakup_Date2         NVARCHAR(30),
    Product_code2       NVARCHAR(50),
    Pumbun2             NVARCHAR(200),
    Product_name2       NVARCHAR(200),
    Lot_no2             NVARCHAR(50),
    BarCode2            NVARCHAR(50),
    employee_name2      NVARCHAR(200),
    Bigo2               NVARCHAR(500),
    op_seq_sub2         NVARCHAR(50)
);
GO
