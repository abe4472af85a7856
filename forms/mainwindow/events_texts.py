# Texts of the event schedule page: the header strip and the 32 alike event
# rows. The lists' order is what the event's stored value is built from
# (app/listvalues.h); the catalogues rename the first two event types.

EVENT_TYPES = ['SIM', 'Подключение к серверу', 'Отключение от сервера', 'WDT', 'GPIO', 'Sleep mode']
SIM_ACTIONS = ['Перейти на SIM1', 'Перейти на SIM2']
SERVER_ON = ['Connect Client %d' % n for n in range(1, 6)] + ['Open Server']
SERVER_OFF = ['Disconnect Client %d' % n for n in range(1, 6)] + ['Close Server']
WDT_ACTIONS = ['Перезагрузка модема']
# The page styling replaces these with the full list of GPIO actions.
GPIO_ACTIONS = ['Уст. GPIO%d в "%s"' % (line, level) for line in (1, 2, 3, 4) for level in ('1', '0')]
SLEEP_ACTIONS = ['Wake up', 'Go to sleep']

texts('groupBox_events', title='')
for n in range(1, 33):
    texts('groupBox_event_%d' % n, title='')
    texts('label_group_events_%d' % n, text=str(n))
    texts('comboBox_schedule_event_type_%d' % n, items=EVENT_TYPES)
    texts('comboBox_schedule_event_sim_%d' % n, items=SIM_ACTIONS)
    texts('comboBox_schedule_server_number_on_%d' % n, items=SERVER_ON)
    # Row 19 names its last item otherwise; the index is the same.
    texts('comboBox_schedule_server_number_off_%d' % n,
          items=SERVER_OFF[:5] + ['Disconnect Server'] if n == 19 else SERVER_OFF)
    texts('comboBox_schedule_wdt_%d' % n, items=WDT_ACTIONS)
    texts('comboBox_schedule_event_gpio_%d' % n, items=GPIO_ACTIONS)
    texts('comboBox_schedule_event_sleep_mode_%d' % n, items=SLEEP_ACTIONS)
    texts('lineEdit_schedule_event_%d' % n, text='Every day/23:59')
    texts('pushButton_schedule_event_%d' % n, text='',
          tooltip='' if n == 1 else span('13px', 'Настройки расписания'))
    texts('pushButton_delete_event_%d' % n, text='',
          tooltip=span('13px', 'Удалить событие.' if n == 11 else 'Удалить событие'))

texts('groupBox_name', title='')
texts('label_group_events', text='Events group', tooltip=span(
    '10pt', 'События разделены на группы. Группа может содержать одно или несколько событий'))
texts('label_events', text='Events', tooltip=span(
    '10pt', 'Событие - действие, которое модем выполнит в соответствии с расписанием'))
texts('label_event_time', text='Time', tooltip=span('10pt', 'Расписание событий'))
texts('label_events_number', text='№', tooltip=span('13px', 'Порядковый номер события'))
