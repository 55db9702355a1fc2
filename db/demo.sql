-- Demo cases for trying the program: respondents only, no periods recorded yet. All names and
-- addresses are made up. Case 0013-005 has no name or address on file.
INSERT INTO tblRespondent (SampleID, FName, LName, Address, City, State, Zip) VALUES
    ('0013-001', 'Marta',  'Kellison', '14 Orchard Lane',      'Brookfield', 'WI', '53005'),
    ('0013-002', 'Daniel', 'Ferrante', '220 Willow Creek Rd',  'Millbrook',  'NY', '12545'),
    ('0013-003', 'Aiyana', 'Tsosie',   '7 Mesa View Dr',       'Gallup',     'NM', '87301'),
    ('0013-004', 'Owen',   'O''Brien', '1188 Harbor St Apt 3', 'Astoria',    'OR', '97103'),
    ('0013-005', NULL,     NULL,       NULL,                   NULL,         NULL, NULL),
    ('0014-001', 'Lucia',  'Marquez',  '305 Pecan Grove Ct',   'San Marcos', 'TX', '78666');
