-- The help tips of the tip box. The demo has none yet: main answers that all went well.
function main()
	return true, "good"
end
