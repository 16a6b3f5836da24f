-- Demo plant, today's work orders, all not started ('1'). Four stand on this terminal's
-- machines: the press order names worker E1001 (starting it asks for the password 1234), the
-- others name none; the slitting order is a night-shift order. The fifth stands on PR-03,
-- which another terminal serves, and does not appear on this terminal's board.
INSERT INTO B_JAKUPJISI_MASTER
    (prod_no, seq, process_code, jisi_date, equipment_code, cproduct_code, product_code, pumbun,
     palette_code, Plan_Qty, order_qty, end_yn, employee_Su, employee, employee_No, Bom_Code,
     Juya_Gubun, jisi_time, sunbun, Qty, Bad_Qty, last_date, last_time, user_id) VALUES
    ('{{TODAY_KEY}}001', '{{TODAY_KEY}}001001', '1000', '{{TODAY}}', 'PR-01', 'SF-1001', 'SF-1001', '64611-N9000',
     '', 0, 400,  '1', 2, '', 'E1001', '', '1', '', 1, 0, 0, '{{TODAY}}', '070500', ''),
    ('{{TODAY_KEY}}002', '{{TODAY_KEY}}002001', '020', '{{TODAY}}', 'WD-01', 'FG-1001', 'FG-1001', '64610-N9000',
     '', 0, 200,  '1', 1, '', '',      '', '1', '', 1, 0, 0, '{{TODAY}}', '070700', ''),
    ('{{TODAY_KEY}}003', '{{TODAY_KEY}}003001', '029', '{{TODAY}}', 'BL-01', 'BK-2001', 'BK-2001', 'BK-S1-1201',
     '', 0, 240,  '1', 1, '', '',      '', '1', '', 1, 0, 0, '{{TODAY}}', '071000', ''),
    ('{{TODAY_KEY}}004', '{{TODAY_KEY}}004001', '003', '{{TODAY}}', 'SL-01', 'SL-1601', 'SL-1601', 'SL-590-1642',
     '', 0, 2800, '1', 1, '', 'E1002', '', '0', '', 1, 0, 0, '{{TODAY}}', '071200', ''),
    ('{{TODAY_KEY}}005', '{{TODAY_KEY}}005001', '1000', '{{TODAY}}', 'PR-03', 'SF-2001', 'SF-2001', '65511-S1000',
     '', 0, 240,  '1', 1, '', '',      '', '1', '', 1, 0, 0, '{{TODAY}}', '071500', '');
