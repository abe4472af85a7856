# The GPIO and ADC page.
#
#  source text, Russian, English

context('MainWindow')

held('GPIO 1', 'GPIO 2', 'GPO 4', 'DCD', 'DSR', 'CTS', 'RING')
tr('GPIO 3 / ADC', 'GPIO 3 / АЦП', SAME)
tr('Direction:', 'Направление:', SAME)
tr('Automatic status sending:', 'Автоматическая отправка состояния:', SAME)
tr('Min pulse width, ss:ms:', 'Мин. длительность импульса, cc:мс:', SAME)   # "cc" in Latin letters
held(':')
tr('State on\nstartup:', 'Состояние при\nвключении:', SAME)
tr('Output type:', 'Тип выхода:', SAME)
tr('Status saving:', 'Сохранение\nсостояния:', SAME)
tr('Pulse width\n(hh:mm:ss.ms):', 'Длина импульса\n(чч:мм:сс.мс):', SAME)
held('hh:mm:ss.zzz')
tr('Enable SMS', 'Отправка SMS', SAME)
tr('SMS text:', 'SMS текст:', SAME)
tr('Enter SMS text', 'Введите SMS текст', SAME)
tr('Phone groups:', 'Группа номеров:', SAME)
held('0')
tr('RESET COUNTER', 'СБРОС СЧЕТЧИКА', SAME)
# The time edits show hours too, and both catalogues say so.
tr('Data absence time (ss.ms):', 'Время отсутствия данных (чч:мм:сс.мс):', 'Data absence time (hh:mm:ss.ms):')
tr('Front trigger:', 'Фронт срабатывания:', SAME)
tr('Operating algorithm:', 'Алгоритм работы:', SAME)
tr('Pull up/down:', 'Подтяжка:', SAME)
tr('Measurement period\n(hh:mm:ss)', 'Период измерения\n(чч:мм:сс)', SAME)
tr('Send period, count:', 'Кол-во измерений\nдля отправки:', SAME)
tr('Fixation step:', 'Шаг фиксации:', SAME)
tr('Sending by period', 'Отправка по периоду', SAME)
tr('Output voltage:', 'Выходное\nнапряжение:', SAME)
tr('Out', 'Выход', SAME)

# Item lists.
tr('In', 'Вход', SAME)
tr('Down', 'GND', 'GND')
tr('Up', 'Uвх', 'Uin')
tr('No function for input', 'Нет функции для входа', SAME)
tr('Pulse counter', 'Счетчик импульсов', SAME)
tr('Sleep mode', 'Спящий режим', SAME)
tr('ADC', 'АЦП', SAME)
tr('Off', 'Выкл', SAME)
for n in range(1, 6):
    tr('Server %d' % n, 'Соединение %d' % n, 'Connection %d' % n)
tr('Command mode (by SMS)', 'Нет функции для выхода', 'No function for output')
tr('Net state', 'Подключение к сети', SAME)
tr('Active SIM', 'Активная SIM-карта', SAME)
tr('SIM presence', 'Наличие SIM-карт', SAME)
held('CSD')
tr('Activity in the channel', 'Активность в канале', SAME)
tr('Module error signal', 'Отключение GSM-модуля', 'GSM module shutdown')
tr('Log. 0', 'Логический 0', 'Logical 0')
tr('Log. 1', 'Логическая 1', 'Logical 1')
tr('Trigger', 'Триггер', SAME)
tr('Pulse', 'Импульс', 'Impulse')
tr('Disabled', 'Выключено', SAME)
tr('Enabled', 'Включено', SAME)
held(*[str(n) for n in range(1, 15)])
tr('On active front', 'По переднему фронту', SAME)
tr('On passive front', 'По заднему фронту', SAME)
tr('Any front', 'По любому фронту', SAME)
tr('Voltage, mV', 'Напряжение, мВ', SAME)
tr('Current, mA', 'Ток, мА', SAME)
tr('Supply voltage', 'Напряжение питания', SAME)
tr('7,5 V', '7,5 В', SAME)

# Hints: all read in Russian in both languages; only the counter's is known
# to the catalogues.
held(form('lineEdit_pulse_counter_gpio1_reset', 'toolTip'))
absent(*[form(name, 'toolTip') for name in (
    'pushButton_fold_unfold_gpio1', 'pushButton_fold_unfold_gpio2', 'pushButton_fold_unfold_gpio3',
    'pushButton_fold_unfold_gpio4', 'pushButton_fold_unfold_gpio5', 'pushButton_fold_unfold_gpio6',
    'pushButton_fold_unfold_gpio7', 'pushButton_fold_unfold_gpio8',
    'label_direction_gpio1', 'label_active_level_gpio1', 'label_output_type_gpio1', 'label_status_save_gpio1',
    'label_pulse_width_gpio1', 'label_data_absence_gpio1', 'label_gpio1_oper_alg_out',
    'label_auto_send_status_gpio1', 'label_pulse_counter_gpio1', 'label_enable_sms_gpio1', 'label_sms_gpio1',
    'label_phone_number_gpio1', 'label_front_trigger_gpio1',
    'label_gpio1_oper_alg_in', 'label_gpio2_oper_alg_in', 'label_gpio3_oper_alg_in',
    'label_pull_up_down_gpio1_in', 'label_pull_up_down_gpio3_in', 'label_pull_up_down_gpio1_out',
    'label_adc_period', 'label_adc_period_count', 'label_adc_voltage_current', 'comboBox_adc_voltage_current',
    'label_adc_period_enable', 'label_pull_up_down_gpio4')])
