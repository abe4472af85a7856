# The wait-mode page.
#
#  source text, Russian, English

context('MainWindow')

tr('On/off wait mode', 'Вкл/выкл ждущий режим', SAME)
tr(span(None, 'Switch to wait mode on', 'date absence interval, min:'),
   span(None, 'Переход  в ждущий режим', 'по  отсутствию данных, мин:'), SAME)
tr('Switch to wait mode on codeword:', 'Кодовое слово:', SAME)
tr('Enter codeword', 'Введите кодовое слово', SAME)

# Profiles: the catalogues call the client connections' profiles "Client N".
for n in range(1, 6):
    tr('Connection %d' % n, 'Клиент %d' % n, 'Client %d' % n)
tr('Server', 'Сервер', SAME)
tr('Switch on wait\nmode on phone call', 'Переход в ждущий\nрежим по звонку', SAME)
tr('Network operating period, hh:min:', 'Длительность работы\nв сети, чч:мм:', SAME)
tr('Exit wait mode\non phone call', 'Выход из ждущего\nрежима по звонку', SAME)
tr('Exit wait mode period, hh:min:', 'Выход из ждущего режима\nпо периоду, чч:мм:', SAME)
held(':')
tr('In/out wait mode on GPIO', 'Вход/выход из ждущего режима по GPIO', SAME)
tr('On active front', 'По переднему фронту', SAME)
tr('On passive front', 'По заднему фронту', SAME)
held('GPIO1', 'GPIO2', 'GPIO3')
tr('Switch on wait mode when power is applied', 'Переход в ждущий режим при подаче питания', SAME)

# Item lists.
held(*[str(n) for n in range(1, 15)])
tr('-', SAME, SAME)
tr('Out', 'Выход', SAME)
tr('In', 'Вход', SAME)

# Hints: all read in Russian in both languages. The English catalogue knows
# five of them.
for name in ('label_wait_off_call_1', 'label_wait_period_1', 'label_wait_active_front_gpio_1',
             'label_wait_passive_front_gpio_1', 'label_on_off_wait_mode_1'):
    tr(form(name, 'toolTip'), ABSENT, HELD)
absent(*[form(name, 'toolTip') for name in (
    'label_wdt_5', 'label_wait_interval', 'label_wait_word', 'lineEdit_wait_word',
    'pushButton_fold_unfold_wait_server', 'label_wait_on_call_6', 'label_wait_runtime_1', 'label_wait_power_6')])
for n in range(1, 6):
    absent(*[form(name % n, 'toolTip') for name in (
        'pushButton_fold_unfold_wait_%d', 'label_wait_on_call_%d', 'label_wait_power_%d')])
