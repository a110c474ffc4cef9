-- The world view's texts in the service's language.
WorldViewText = { DemoLand = "Demo Land", DemoFields = "Demo Fields" }
