# Texts of the GPIO and ADC page. Lines 1 to 3 (inputs or outputs) and 4 to 8
# (outputs only) share most texts; the differences are in the tables below.
# Lists whose index is not the stored value are mapped in settingvalues.h.

IN_OUT = (1, 2, 3)
ALL = range(1, 9)

FOLD = {1: 'GPIO 1', 2: 'GPIO 2', 3: 'GPIO 3 / ADC', 4: 'GPO 4', 5: 'DCD', 6: 'DSR', 7: 'CTS', 8: 'RING'}
FOLD_PIN = {1: 'GPIO1', 2: 'GPIO2', 3: 'GPIO3', 4: 'GPIO4', 5: 'DCD', 6: 'DSR', 7: 'CTS', 8: 'RING'}

# Input algorithms: GPIO 1 adds sleep mode, GPIO 3 the ADC.
INPUT_ITEMS = {1: ['No function for input', 'Pulse counter', 'Sleep mode'],
               2: ['No function for input', 'Pulse counter'],
               3: ['No function for input', 'Pulse counter', 'ADC']}
COUNTER_HINT = ('Алгоритм работы GPIO:',
                '• Нет функции для входа.',
                '• Счётчик импульсов - модем подсчитывает количество импульсов на GPIO. Если модем выключен, '
                'импульсы на  GPIO не учитываются.',
                'Максимальное значение счётчика: 4294967295. При достижении максимального значения счётчик '
                'обнуляется')
INPUT_HINT_END = {1: ('.', '• Спящий режим - при изменении состояния GPIO 1 из 1 в 0 модем переходит в спящий '
                           'режим, из 0 в 1 - в рабочий режим'),
                  2: ('',),
                  3: ('.', '• АЦП - модем измеряет напряжение (мВ) или ток (мА) на GPIO')}
PULL_DOWN_RESISTOR = {1: '80 кОм', 2: '80 кОм', 3: '50 кОм'}

OUTPUT_ITEMS = ['Command mode (by SMS)', 'Net state', 'Active SIM', 'SIM presence', 'CSD',
                'Activity in the channel', 'Module error signal']


def hint(*paragraphs, size='17px', bold=()):
    return document('Arial', size, *paragraphs, bold=bold)


OUTPUT_HINT = hint(
    'Алгоритм работы GPIO:',
    '• Нет функции для выхода - GPIO изменит состояние, когда модем получит соответствующую команду от '
    'сервера/через SMS;',
    '• Подключение к сети - GPIO изменит состояние, когда модем установит TCP/IP-соединение;',
    '• Активная SIM-карта -  GPIO изменит состояние при переключении модема между SIM-картами;',
    '• Наличие SIM-карт - GPIO изменит состояние после изъятия или установки единственной SIM-карты;',
    '• CSD -  GPIO изменит состояние при установке и сбросе CSD-соединения;',
    '• Активность в канале - GPIO изменит состояние при  наличии/отсутствии данных для передачи через '
    'TCP/IP-соединение;',
    '• Отключение модуля - GPIO изменит состояние после включения или отключения GSM-модуля')


def fold_hint(n):
    if n in IN_OUT:
        return span('10pt', 'Настроить работу вывода %s' % FOLD_PIN[n])
    if n == 7:
        return hint('Настроить работу вывода CTS.', '',
                    'ВНИМАНИЕ! CTS не выполняет функции GPIO при включенной настройке Управление потоком '
                    '(вкладка "Интерфейс")', size='19px', bold=('Управление потоком',))
    return hint('Настроить работу вывода %s' % FOLD_PIN[n], size='19px')


def output_texts(n):
    """The output settings, which every line has."""
    g = 'gpio%d' % n
    texts('label_active_level_' + g, text='State on\nstartup:', tooltip=hint(
        'Начальное состояние GPIO (при включении модема)'))
    texts('comboBox_active_level_' + g, items=['Log. 0', 'Log. 1'])
    texts('label_output_type_' + g, text='Output type:', tooltip=hint(
        'Логика работы GPIO при наступлении события, выбранного в списке "Алгоритм работы", после получения '
        'команды от сервера или SMS-команды:',
        '• Триггер - GPIO переключается в противоположное состояние;',
        '• Импульс - GPIO переключается в противоположное состояние на время, указанное в настройке '
        '"Длина импульса"'))
    texts('comboBox_output_type_' + g, items=['Trigger', 'Pulse'])
    texts('label_status_save_' + g, text='Status saving:', tooltip=hint(
        'Сохранить состояние GPIO после перезагрузки модема:',
        '• Включено - на GPIO устанавливается состояние, которое было до перезагрузки модема;',
        '• Выключено - устанавливается начальное состояние GPIO (настройка "Состояние при включении")'))
    texts('comboBox_status_save_' + g, items=['Disabled', 'Enabled'])
    texts('label_pulse_width_' + g, text='Pulse width\n(hh:mm:ss.ms):', tooltip=hint(
        'Время, в течение которого GPIO находится в противоположном состоянии.', '',
        'Функция активна, если тип выхода GPIO - "Импульс"'))
    texts('timeEdit_pulse_width_' + g, display_format='hh:mm:ss.zzz')
    texts('label_data_absence_' + g, text='Data absence time (ss.ms):', tooltip=hint(
        'GPIO изменит своё состояние, если в течение указанного времени отсутствует обмен данными через '
        'TCP/IP-соединение'))
    texts('timeEdit_data_absence_' + g, display_format='hh:mm:ss.zzz')
    texts('comboBox_%s_oper_alg_out' % g, items=OUTPUT_ITEMS)


for n in ALL:
    g = 'gpio%d' % n
    texts('groupBox_' + g, title='')
    texts('pushButton_fold_unfold_' + g, text=FOLD[n], tooltip=fold_hint(n))
    texts('label_direction_' + g, text='Direction:', tooltip=hint('Направление GPIO: вход/выход'))
    output_texts(n)

for n in IN_OUT:
    g = 'gpio%d' % n
    texts('comboBox_direction_' + g, items=['In', 'Out'])
    texts('comboBox_pull_up_down_' + g, items=['Down', 'Up'])
    texts('label_auto_send_status_' + g, text='Automatic status sending:', tooltip=hint(
        'Отправлять информацию об изменении состояния GPIO на сервер.', '',
        'Функция доступна только для соединений в режиме Клиент с включенным протоколом инкапсуляции '
        '(вкладка "Соединения")'))
    texts('comboBox_auto_send_status_' + g, items=['Off'] + ['Server %d' % s for s in range(1, 6)])
    texts('label_pulse_counter_' + g, text='Min pulse width, ss:ms:', tooltip=hint(
        'Модем распознает импульс, если сигнал на GPIO будет неизменным в течение указанного времени. ', '',
        'В случае дребезга контактов  увеличьте значение настройки.',
        'При большом периоде модем может пропустить события на GPIO'))
    texts('label_wait_runtime_separator_%d' % (13 + n), text=':')
    texts('checkBox_enable_sms_' + g, text='')
    texts('label_enable_sms_' + g, text='Enable SMS', tooltip=hint(
        'Отправка SMS-уведомлений об изменении состояния GPIO.', '',
        'Функция активна только для GPIO с направлением "Вход"'))
    texts('label_sms_' + g, text='SMS text:', tooltip=hint(
        'Текст SMS-уведомления об изменении состояния GPIO.', '',
        'Текст может содержать цифры, латинские и русские буквы в любом регистре, спецсимволы и пробелы. '
        'Ограничения по длине: макс. 20 символов'))
    texts('lineEdit_sms_' + g, text='', placeholder='Enter SMS text')
    texts('label_phone_number_' + g, text='Phone groups:', tooltip=hint(
        'Группа телефонных номеров, на которые модем отправит SMS-уведомления.', '',
        'Группу телефонных номеров необходимо настроить во вкладке "Тел. номера"'))
    texts('comboBox_phone_number_' + g, items=[str(group) for group in range(1, 15)])
    texts('comboBox_%s_oper_alg_in' % g, items=INPUT_ITEMS[n])
    texts('lineEdit_pulse_counter_%s_reset' % g, text='0', tooltip=document(
        'Arial', '17px', 'Количество посчитанных импульсов.', weight=72, span_size='13px'))
    texts('pushButton_pulse_counter_%s_reset' % g, text='RESET COUNTER')
    texts('comboBox_front_trigger_' + g, items=['On active front', 'On passive front', 'Any front'])
    texts('label_front_trigger_' + g, text='Front trigger:', tooltip=hint(
        'Отправка SMS-уведомления:',
        '• По переднему фронту - сигнал на GPIO переходит из 0 в  1;',
        '• По заднему фронту - сигнал на GPIO переходит из 1 в 0;',
        '• По любому фронту - при любом изменении сигнала на GPIO'))
    last, *extra = INPUT_HINT_END[n]
    texts('label_%s_oper_alg_in' % g, text='Operating algorithm:', tooltip=hint(
        *COUNTER_HINT[:-1], COUNTER_HINT[-1] + last, *extra))
    texts('label_%s_oper_alg_out' % g, text='Operating algorithm:', tooltip=OUTPUT_HINT)
    texts('label_pull_up_down_%s_in' % g, text='Pull up/down:', tooltip=hint(
        'Подтяжка:',
        '• GND - GPIO подтянут к GND через сопротивление %s.' % PULL_DOWN_RESISTOR[n],
        '• Uвх - GPIO подтянут к напряжению питания через сопротивление 10 кОм'))
    texts('label_pull_up_down_%s_out' % g, text='Pull up/down:', tooltip=hint(
        'Подтяжка:',
        '• GND - GPIO работает в режиме "открытый коллектор". Следует использовать внешнюю подтяжку к питанию. '
        'Максимальный ток GPIO - 5 мА.',
        '• Uвх - GPIO работает в режиме "цифровой выход" и подключен к напряжению питания модема через '
        'сопротивление 10кОм. Максимальный ток GPIO - 1 мА.',
        '',
        'ВНИМАНИЕ! При превышении максимального тока модем может выйти из строя'))
texts('stackedWidget_pull_up_down_label_gpio3', tooltip='')

# The analogue input of GPIO 3.
texts('label_adc_period', text='Measurement period\n(hh:mm:ss)', tooltip=hint(
    'Интервал между измерениями АЦП. ', '', '0:0:0 - функция неактивна'))
texts('label_adc_period_count', text='Send period, count:', tooltip=hint(
    'Количество измерений АЦП, которое должен выполнить модем для отправки сообщения на сервер. В сообщении '
    'будут указаны результаты всех измерений.', '',
    '0 - функция неактивна'))
texts('label_adc_voltage_current', text='Fixation step:', tooltip=hint(
    'Если на GPIO3 ток/напряжение изменится на указанную величину или более, модем зафиксирует это событие'))
texts('comboBox_adc_voltage_current', items=['Voltage, mV', 'Current, mA'], tooltip=hint(
    'Измерение напряжения (мВ) или тока (мА) на GPIO3', size='13px'))
texts('checkBox_adc_period_enable', text='')
texts('label_adc_period_enable', text='Sending by period', tooltip=hint(
    'Отправить на сервер результаты нескольких измерений АЦП, выполненных с заданной периодичностью.', '',
    'Функция доступна, если включена настройка "Автоматическая отправка состояния"'))

# Lines 4 to 8 are outputs only; GPO 4 also chooses its high level.
texts('label_pull_up_down_gpio4', text='Output voltage:', tooltip=hint(
    'Установить напряжение высокого уровня GPO4:',
    '• равным напряжению питания модема (макс. ток 300 мА);',
    '• 7,5 В (макс. ток 200 мА)'))
texts('comboBox_vcc_gpio4', items=['Supply voltage', '7,5 V'])
for n in range(4, 9):
    g = 'gpio%d' % n
    texts('label_%s_oper_alg' % g, text='Operating algorithm:', tooltip=OUTPUT_HINT)
    texts('label_direction_%s_2' % g, text='Out')
texts('label_direction_gpio8_2', tooltip='')
