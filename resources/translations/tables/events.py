# The event schedule page.
#
#  source text, Russian, English

context('MainWindow')

tr('Events group', 'Группа событий', SAME)
tr('Events', 'События', SAME)
tr('Time', 'Расписание', 'Schedule')
held('№', 'Every day/23:59')
held(*[str(n) for n in range(1, 33)])   # the row numbers

# Event types: the catalogues name the two client and server types by the
# wait mode they stand for.
held('SIM', 'WDT', 'GPIO')
tr('Подключение к серверу', 'Выход из ждущего режима', 'Exit wait mode')
tr('Отключение от сервера', 'Вход в ждущий режим', 'Switch to wait mode')
tr('Sleep mode', 'Спящий режим', SAME)

# Parameter lists.
tr('Перейти на SIM1', SAME, 'Switch to SIM1')
tr('Перейти на SIM2', SAME, 'Switch to SIM2')
for n in range(1, 6):
    tr('Connect Client %d' % n, 'Подключение Клиент %d' % n, SAME)
    tr('Disconnect Client %d' % n, 'Отключение Клиент %d' % n, SAME)
tr('Open Server', 'Запуск Сервера', SAME)
tr('Close Server', 'Остановка Сервера', SAME)
tr('Disconnect Server', 'Отключение от сервера', HELD)   # row 19's last item
tr('Перезагрузка модема', SAME, 'Restart modem')
for line in (1, 2, 3, 4):
    # The fourth line is an output only: both catalogues call it GPO4.
    shown = 'GPO4' if line == 4 else 'GPIO%d' % line
    for level in ('1', '0'):
        tr('Уст. GPIO%d в "%s"' % (line, level), 'Уст. %s в "%s"' % (shown, level),
           'Set %s to "%s"' % (shown, level))
tr('Wake up', 'Выход из спящего режима', SAME)
tr('Go to sleep', 'Вход в спящий режим', SAME)

# Hints: all read in Russian in both languages.
absent(*[form(name, 'toolTip') for name in ('label_group_events', 'label_events', 'label_event_time')])
held(*[form(name, 'toolTip') for name in ('label_events_number', 'pushButton_schedule_event_2',
                                          'pushButton_delete_event_1', 'pushButton_delete_event_11')])
