# The CSD and SMS pages.
#
#  source text, Russian, English

context('MainWindow')

# CSD page.
tr('Interface:', 'Интерфейс:', SAME)
tr('Phone groups:', 'Группа номеров:', SAME)
held('CSD')
tr('Any phone number', 'Любой телефонный номер', SAME)
held(*[str(n) for n in range(1, 15)])
held('RS485', 'RS232', 'RS485+RS232')

# SMS page.
tr('Add SMS counter', 'Добавить счетчик SMS', SAME)
tr('Incoming SMS', 'Входящие SMS', SAME)
tr('Add time', 'Добавить время', SAME)
tr('SMS header:', 'Заголовок SMS:', SAME)
held('ORV', '0')
tr('Enter SMS header', 'Введите SMS заголовок', SAME)
tr('SMS resending timeout, min:', 'Повторная отправка SMS, мин:', SAME)
tr('SMS counter value:', 'Счетчик SMS:', SAME)
tr('SMS password:', 'Пароль для SMS:', SAME)
tr('Enter SMS password', 'Введите пароль для SMS', SAME)
tr('Add extension\nfor GPIO event', 'Добавить фронт\nсрабатывания по GPIO', 'Add trigger front\non GPIO')
tr('Change password', 'Изменить пароль', SAME)
tr('Outgoing SMS', 'Исходящие SMS', SAME)
tr('RESET COUNTER', 'СБРОС СЧЕТЧИКА', SAME)

# Hints: in neither catalogue, so they read in Russian in both languages.
absent(*[form(name, 'toolTip') for name in (
    'label_csd_interface', 'label_phone_number_csd', 'label_id_settings_main_2', 'label_phone_number_any',
    'comboBox_csd_interface', 'comboBox_csd_interface_2',
    'label_add_sms_counter', 'label_sms', 'label_sms_add_time', 'label_sms_text', 'label_sms_resending_timeout',
    'label_sms_counter_value', 'label_sms_password', 'lineEdit_sms_password', 'label_add_extention_for_gpio',
    'label_sms_password_change', 'label_sms_2', 'pushButton_reset_sms_counter_value')])
