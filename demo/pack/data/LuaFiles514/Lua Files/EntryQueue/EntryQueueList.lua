-- Entry queues and their maps.
EntryQueueList = {}
