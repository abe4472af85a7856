# The serial ports page.
#
#  source text, Russian, English

context('MainWindow')

held('485', '232', 'DCD', 'CTS', 'DSR', 'RING')
tr('Capture time, ms:', 'Время захвата порта, мс:', SAME)
tr('Packet limit, bytes:', 'Ограничение пакета, байт:', SAME)
tr('Parity:', 'Четность:', SAME)
tr('Baud rate:', 'Скорость:', SAME)
tr('Data bits:', 'Биты данных:', SAME)
tr('Stop bits:', 'Стоп биты:', SAME)
tr('Modbus RTU/TCP converter:', 'Modbus RTU/TCP конвертер:', SAME)
tr('Parallel mode', 'Параллельный режим', SAME)
tr('Hardware flow control:', 'Управление потоком:', SAME)

# Item lists: numbers read the same in both languages.
held('600', '1200', '2400', '4800', '9600', '14400', '19200', '28800', '38400', '56000', '57600', '115200')
held('7', '8', '1', '1.5', '2', 'cts/rts')
tr('none', 'нет', SAME)
tr('even', 'четный', SAME)
tr('odd', 'нечетный', SAME)

# Hints: in neither catalogue, so they read in Russian in both languages.
absent(*[form(name, 'toolTip') for name in (
    'label_sim1_settings_3', 'label_sim1_settings_4', 'label_cap_time_485', 'label_com_packet_size_485',
    'label_com_packet_size_232', 'label_parity_485', 'label_baud_rate_485', 'label_data_bits_485',
    'label_stop_bits_485', 'label_modbus_rtu_485', 'label_parallel_mode', 'label_dcd_232', 'label_cts_232',
    'label_dsr_232', 'label_ring_232', 'label_flow_232')])
