# The window's one tab chain. Widgets of pages not described yet are left out
# by the generator and join the chain when their page is added.

tab_order('lineEdit_device_name', 'lineEdit_imei', 'lineEdit_hard_version', 'lineEdit_soft_version',
          'timeEdit_current_time_hh', 'timeEdit_current_time_mm', 'dateTimeEdit_current_date')
tab_order('lineEdit_pin_sim1', 'lineEdit_pin_sim2', 'spinBox_sim_change_interval',
          'spinBox_main_sim_return_interval')
tab_order('spinBox_server_port', 'lineEdit_ping_ip1', 'lineEdit_ping_ip2', 'spinBox_connect_attempt_interval',
          'spinBox_connect_check_interval', 'spinBox_disconnect_interval_send_sms')
tab_order('lineEdit_qel_protocol_password', 'lineEdit_id_protocol', 'lineEdit_id_server_string',
          'spinBox_period_send_keep_alive_mm', 'spinBox_period_send_keep_alive_ss', 'lineEdit_keep_alive_text')
tab_order('spinBox_cap_time_232', 'spinBox_com_packet_size_232', 'spinBox_cap_time_485',
          'spinBox_com_packet_size_485', 'lineEdit_sms_gpio2', 'spinBox_adc_current')
tab_order('lineEdit_schedule_event_16', 'pushButton_schedule_event_16', 'pushButton_delete_event_16')
for n in range(17, 31):
    tab_order(*[name % n for name in (
        'comboBox_schedule_event_type_%d', 'comboBox_schedule_event_sim_%d',
        'comboBox_schedule_server_number_on_%d', 'comboBox_schedule_server_number_off_%d',
        'comboBox_schedule_wdt_%d', 'comboBox_schedule_event_gpio_%d', 'lineEdit_schedule_event_%d',
        'pushButton_schedule_event_%d', 'pushButton_delete_event_%d')])
tab_order('lineEdit_phone_number_name_1')
for n in range(2, 15):
    tab_order('lineEdit_phone_number_%d' % n, 'lineEdit_phone_number_name_%d' % n)
tab_order('lineEdit_sms_password', 'lineEdit_sms_text', 'lineEdit_sms_resending_timeout', 'lineEdit_wdt_interval',
          'pushButton_activate_interface_converter')
